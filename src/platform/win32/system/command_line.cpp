#include "platform/win32/system/command_line.h"

#include "platform/win32/system/wide_text.h"

#include <memory>

#include <windows.h>

#include <shellapi.h>

namespace qx::platform {
namespace {

struct LocalFreer {
    void operator()(LPWSTR* block) const { ::LocalFree(block); }
};

} // namespace

std::vector<std::string> CommandLineArguments()
{
    int count = 0;
    const std::unique_ptr<LPWSTR, LocalFreer> words(::CommandLineToArgvW(::GetCommandLineW(), &count));
    std::vector<std::string> arguments;
    if (!words) return arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(Utf8FromWide(words.get()[i]));
    return arguments;
}

} // namespace qx::platform
