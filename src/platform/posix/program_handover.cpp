#include "platform/posix/program_handover.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace qx::platform {

std::string PathBesideThisProgram(const std::string& relative)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty()) return {};
    return (self.parent_path() / relative).lexically_normal().string();
}

int RunInPlace(const std::string& path, const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(path.c_str(), argv.data());
    return errno;
}

} // namespace qx::platform
