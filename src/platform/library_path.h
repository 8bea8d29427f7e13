#pragma once

// Paths handed to the archive library, which takes them in the system's
// single-byte code page (qxcompress.h), while the program keeps its paths in
// UTF-8.

#include <string>

namespace qx::platform {

// `path` as the archive library opens it: the path itself on POSIX; on
// Windows its ANSI form, or, where the ANSI code page cannot hold one of its
// characters (a "Ł" on a French machine), the short (8.3) form of the file,
// or of its folder when the file is still to be made. When neither exists
// the ANSI form is given as it is, and the library reports that it cannot
// open it.
std::string LibraryPath(const std::string& path);

} // namespace qx::platform
