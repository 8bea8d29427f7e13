#include "platform/user_places.h"

#include "platform/posix/wine_drives.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace qx::platform {

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
    return ".";
}

std::optional<std::string> LocalPathOf(std::string_view storedPath, const std::filesystem::path& prefix)
{
    if (!HasDriveLetter(storedPath)) return std::nullopt;
    return WineDrives::OfPrefix(prefix).UnixPath(storedPath);
}

std::optional<std::filesystem::path> SystemWindowsFolder()
{
    return std::nullopt;
}

} // namespace qx::platform
