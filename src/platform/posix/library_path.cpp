#include "platform/library_path.h"

namespace qx::platform {

// POSIX paths are bytes: the library opens the program's own.
std::string LibraryPath(const std::string& path)
{
    return path;
}

} // namespace qx::platform
