#include "platform/file_status.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx::platform {

std::optional<FileStatus> StatusOf(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    const FileKind kind = S_ISREG(info.st_mode)   ? FileKind::Regular
                          : S_ISDIR(info.st_mode) ? FileKind::Directory
                                                  : FileKind::Other;
    return FileStatus{kind, static_cast<std::uint64_t>(info.st_size), info.st_mtime};
}

bool NameOneFile(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool EntryExists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

int CreateNewFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
}

std::optional<std::vector<std::string>> FilesUnder(const std::string& folder)
{
    std::error_code error;
    std::vector<std::string> files;
    std::filesystem::recursive_directory_iterator walk(folder, error);
    for (const std::filesystem::recursive_directory_iterator end; !error && walk != end; walk.increment(error)) {
        // A dangling link is no file, and no reason to stop.
        std::error_code dangling;
        if (walk->is_regular_file(dangling)) files.push_back(walk->path().string());
    }
    if (error) return std::nullopt;
    std::sort(files.begin(), files.end());
    return files;
}

bool RemoveFile(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

} // namespace qx::platform
