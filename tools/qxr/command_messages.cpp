#include "command_messages.h"

#include "exit_codes.h"

#include <cstdio>

namespace qxr {

int WrongArguments(const char* usage)
{
    std::fputs(usage, stderr);
    return kExitUsage;
}

int Fail(const char* command, const std::string& path, const std::string& what, const std::string& reason,
         int status)
{
    std::fprintf(stderr, "qxr %s: \"%s\" : %s%s%s\n", command, path.c_str(), what.c_str(), reason.empty() ? "" : " : ",
                 reason.c_str());
    return status;
}

} // namespace qxr
