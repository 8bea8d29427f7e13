#include "platform/tool_console.h"

#include "platform/win32/system/wide_text.h"

#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

namespace qx::platform {
namespace {

struct LocalFreer {
    void operator()(wchar_t** arguments) const { ::LocalFree(arguments); }
};

// The console's output code page is the console's, not the process's: the
// one found is put back when the tool ends.
UINT g_consoleCodePage = 0;

void RestoreConsoleCodePage()
{
    ::SetConsoleOutputCP(g_consoleCodePage);
}

} // namespace

std::vector<std::string> ToolArguments(int argc, char** argv)
{
    int count = 0;
    const std::unique_ptr<wchar_t*, LocalFreer> wide(::CommandLineToArgvW(::GetCommandLineW(), &count));
    if (!wide) return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(Utf8FromWide(wide.get()[i]));
    return arguments;
}

// Windows raises nothing on a closed pipe: the write fails by itself.
void PrepareToolStreams()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    g_consoleCodePage = ::GetConsoleOutputCP();
    if (g_consoleCodePage != 0 && g_consoleCodePage != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8))
        std::atexit(RestoreConsoleCodePage);
}

} // namespace qx::platform
