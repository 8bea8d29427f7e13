#pragma once

// Files read and replaced whole, for PosixFiles (posix_files.h).

#include "platform/files.h"

#include <cstddef>
#include <filesystem>

namespace qx::platform {

FileContents ReadFileContents(const std::filesystem::path& file, std::size_t maxSize);

// Files::UpdateWhole on POSIX. The lock is an advisory one (flock) on the
// sibling lock file ".<name>.lock". The new contents go to a new file beside
// `file`, committed to the disk and renamed over it; temporary files that a
// killed writer left (".<name>.*.tmp") are removed first. A symbolic link is
// followed, so that a link to a shared file stays a link. The permissions,
// owner and group of an existing file are kept; a file with several hard
// links, or whose owner this user cannot give to a new file, is written in
// place instead, so that every name sees the change. Read-only means without
// any write permission bit, or without write access.
bool UpdateFile(const std::filesystem::path& file, std::size_t maxSize, const FileChange& change);

} // namespace qx::platform
