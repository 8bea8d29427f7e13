#include "platform/posix/left_files.h"

#include "platform/posix/descriptor_io.h"
#include "text/beside_name.h"

#include <cerrno>
#include <limits>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx::platform {
namespace {

struct DirectoryCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

bool IsRunning(long process)
{
    if (process == static_cast<long>(::getpid())) return true;
    if (process > std::numeric_limits<pid_t>::max()) return false;
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}

} // namespace

void RemoveLeftFiles(const std::filesystem::path& folder, const std::function<bool(std::string_view name)>& isLeft)
{
    UniqueFd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid()) return;
    const std::unique_ptr<DIR, DirectoryCloser> entries(::fdopendir(dir.Get()));
    if (!entries) return;
    dir.Release(); // the listing owns it now
    const int at = ::dirfd(entries.get());
    while (const dirent* entry = ::readdir(entries.get())) {
        if (!isLeft(entry->d_name)) continue;
        struct stat info {};
        if (::fstatat(at, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            info.st_nlink == 1 && info.st_uid == ::geteuid())
            ::unlinkat(at, entry->d_name, 0);
    }
}

bool IsLeftBeside(std::string_view name, std::string_view finalName)
{
    const std::optional<long> writer = text::BesideWriter(name, finalName);
    return writer && !IsRunning(*writer);
}

} // namespace qx::platform
