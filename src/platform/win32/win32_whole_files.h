#pragma once

// The Windows realisation of platform/whole_files.h, with the one outcome
// the Windows folder needs told apart: a folder that refuses this user.

#include "platform/whole_files.h"

namespace qx::platform {

enum class UpdateOutcome {
    Written,  // the change is in the file (or there was nothing to change)
    Refused,  // the folder or the file denies this user access: nothing touched
    Failed,   // any other failure: the file is as it was
};

// UpdateFile, telling a refusal from other failures. The lock is an
// exclusive LockFileEx on ".<name>.lock" beside the file; the new contents go
// to ".<name>.<number>.tmp" beside it, committed with FlushFileBuffers and put
// in place with ReplaceFileW (which keeps the old file's attributes and
// access rules), or MoveFileExW when there is no old file. A file with the
// read-only attribute is not written.
UpdateOutcome UpdateFileTelling(const std::filesystem::path& file, std::size_t maxSize, const FileChange& change);

} // namespace qx::platform
