#pragma once

// The extraction of a plain-copy archive: its bytes, copied verbatim.

namespace qx::compress {

// Copies `archivePath` in place of the existing file `destination`, written
// beside it and put in its place once whole (file_beside.h). Equal paths
// (letter case ignored) need no copy. False when a file cannot be opened, a
// read or write fails or the copy cannot be put in place; `destination` then
// stays as it was.
bool CopyPlainArchive(const char* archivePath, const char* destination);

} // namespace qx::compress
