#include "platform/tool_console.h"

#include <csignal>

namespace qx::platform {

std::vector<std::string> ToolArguments(int argc, char** argv)
{
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

void PrepareToolStreams()
{
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace qx::platform
