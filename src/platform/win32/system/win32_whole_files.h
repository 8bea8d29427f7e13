#pragma once

// Files read whole and replaced in one step on Windows, for a small file of
// settings: the writers' lock is an exclusive LockFileEx on ".<name>.lock"
// beside the file; the new contents go to ".<name>.<process>.tmp" beside it,
// committed with FlushFileBuffers and put in place with ReplaceFileW (which
// keeps the old file's attributes and access rules), or MoveFileExW when
// there is no old file. Temporary files a killed writer left are removed
// first. A file with the read-only attribute is not written.

#include "platform/files.h"

#include <filesystem>

namespace qx::platform {

enum class UpdateOutcome {
    Written, // the change is in the file (or there was nothing to change)
    Refused, // the folder or the file denies this user access: nothing touched
    Failed,  // any other failure: the file is as it was
};

// At most `maxSize` bytes of the file.
FileContents ReadWholeFile(const std::filesystem::path& file, std::size_t maxSize);

// Reads the file, gives its contents to `change` and writes what it returns,
// all under the writers' lock, creating the folder when needed. `change` is
// not called when the file is read-only or cannot be read whole.
UpdateOutcome UpdateWholeFile(const std::filesystem::path& file, std::size_t maxSize, const FileChange& change);

} // namespace qx::platform
