#include "compress/platform/file_beside.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "compress/platform/last_error.h"
#include "compress/platform/posix/file_ops.h"
#include "text/beside_name.h"

namespace qx::compress {
namespace {

constexpr int kNameTries = 100;

bool FailFromErrno()
{
    SetLastFileErrorFromErrno();
    return false;
}

// The folder part of `path`, its "/" included: "" for a bare name.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A hidden name of `finalName` that no other writer picks: the process, the
// clock and a count of the names this process made (creation with O_EXCL
// settles the rest). No <random> here: its engines would leak out of the
// library's exports as weak symbols.
std::string BesideName(const std::string& folder, const std::string& finalName)
{
    static std::atomic<unsigned> made{0};
    const auto ticks = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    return folder + text::BesideName(finalName, static_cast<long>(::getpid()), ticks ^ (made++ * 0x9E3779B9u));
}

bool IsRunning(long process)
{
    if (process == static_cast<long>(::getpid())) return true;
    if (process > std::numeric_limits<pid_t>::max()) return false;
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}

// The hidden files that writers of `finalName` left in `folder` when they
// were killed before their rename: only names of that pattern whose writer
// is gone, only regular files of this user with no other name, and a link
// of such a name is never followed (nor removed).
void RemoveLeftBesides(const std::string& folder, const std::string& finalName)
{
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    DIR* const entries = ::fdopendir(dir);
    if (entries == nullptr) {
        ::close(dir);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const std::optional<long> writer = text::BesideWriter(entry->d_name, finalName);
        if (!writer || IsRunning(*writer)) continue;
        struct stat info {};
        if (::fstatat(dir, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            info.st_nlink == 1 && info.st_uid == ::geteuid())
            ::unlinkat(dir, entry->d_name, 0);
    }
    ::closedir(entries);
}

} // namespace

bool MayReplace(const char* finalPath)
{
    struct stat info {};
    if (CurrentFileOps().StatPath(finalPath, info) != 0) {
        if (errno == ENOENT) return true;
        return FailFromErrno();
    }
    // Opened for writing as the old extractor did, without emptying it.
    const int existing = CurrentFileOps().Open(finalPath, O_WRONLY, 0);
    if (existing < 0) return FailFromErrno();
    CurrentFileOps().Close(existing);
    return true;
}

bool CreateBeside(const char* finalPath, FileHandle& handle, std::string& besidePath)
{
    handle = kBadHandle;
    if (!MayReplace(finalPath)) return false;
    const std::string folder = FolderOf(finalPath);
    const std::string finalName = std::string(finalPath).substr(folder.size());
    RemoveLeftBesides(folder, finalName);
    for (int i = 0; i < kNameTries; ++i) {
        besidePath = BesideName(folder, finalName);
        handle = CurrentFileOps().Open(besidePath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
        if (handle >= 0) {
            SetLastFileError(kErrorNone);
            return true;
        }
        if (errno != EEXIST) break;
    }
    handle = kBadHandle;
    besidePath.clear();
    return FailFromErrno();
}

bool PutInPlace(FileHandle handle, const std::string& besidePath, const char* finalPath)
{
    FileOps& ops = CurrentFileOps();
    bool placed = ops.Sync(handle) == 0 || FailFromErrno();
    placed = (ops.Close(handle) == 0 || FailFromErrno()) && placed;
    placed = placed && (ops.Rename(besidePath.c_str(), finalPath) == 0 || FailFromErrno());
    if (!placed) {
        const ErrorCode reason = LastFileError();
        ops.Remove(besidePath.c_str());
        SetLastFileError(reason);
        return false;
    }
    SetLastFileError(kErrorNone);
    return true;
}

} // namespace qx::compress
