#pragma once

// What the system tells about a path, and the few direct changes the support
// tools make to single files: for a tool that checks before it writes, and
// removes what it made when a later step fails.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace qx::platform {

enum class FileKind {
    Regular,
    Directory,
    Other, // a pipe, a device, a socket
};

struct FileStatus {
    FileKind kind = FileKind::Regular;
    std::uint64_t size = 0;
    std::time_t modified = 0;
};

// The entry at `path`, symbolic links followed; nothing when there is none
// or it cannot be examined.
std::optional<FileStatus> StatusOf(const std::string& path);

// True when both paths name the same existing file: symbolic links are
// followed and hard links seen (same volume, same file number). For an output
// that must never replace its own input.
bool NameOneFile(const std::string& a, const std::string& b);

// Whether anything stands at `path`, a dangling symbolic link included.
bool EntryExists(const std::string& path);

// Creates `path` as a new empty file, never taking an existing entry; 0, or
// the system's error number.
int CreateNewFile(const std::string& path);

// The files below `folder`, sub-folders included (symbolic links to folders
// are not followed, so a loop cannot trap the walk), in name order; nothing
// when the folder or one below it cannot be read.
std::optional<std::vector<std::string>> FilesUnder(const std::string& folder);

// Deletes the file at `path`; false when it could not be deleted.
bool RemoveFile(const std::string& path);

} // namespace qx::platform
