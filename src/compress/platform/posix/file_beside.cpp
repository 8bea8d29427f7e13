#include "compress/platform/file_beside.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <unistd.h>

#include "compress/platform/last_error.h"
#include "compress/platform/posix/file_ops.h"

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

// A hidden name that no other writer picks: the process and a random number.
std::string BesideName(const std::string& folder)
{
    static std::mt19937 numbers{std::random_device{}()};
    char name[48];
    std::snprintf(name, sizeof name, ".qx%d-%08x.tmp", static_cast<int>(::getpid()), static_cast<unsigned>(numbers()));
    return folder + name;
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
    for (int i = 0; i < kNameTries; ++i) {
        besidePath = BesideName(folder);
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
