#pragma once

// The places of this user that settings shared with the Windows programs of
// the environment depend on: the home folder, and the drives through which a
// path such a program stored ("C:\ORVANE55") is a path of this system. The
// realisation of each system provides them (posix/).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qx::platform {

// The home folder of the user running the program: HOME when it is set, else
// the one the system records for the user; "." when there is neither.
std::string HomeFolder();

// The folder that holds the drives of the environment's Windows programs
// when the environment names `winePrefix` (WINEPREFIX, empty when unset):
// that folder when it is an absolute path (Wine refuses any other), else
// "<home>/.wine".
std::filesystem::path WinePrefixFor(std::string_view winePrefix, const std::filesystem::path& home);

// A path with a drive letter, as those programs store it, as a path of this
// system through the drives of `prefix`; nothing when the path has no drive
// letter or `prefix` has no such drive.
std::optional<std::string> LocalPathOf(std::string_view storedPath, const std::filesystem::path& prefix);

// The Windows folder of the system, where Orvane.ini is shared with the
// environment; nothing on a system that has none (its place is then chosen
// by config/profile_place.h).
std::optional<std::filesystem::path> SystemWindowsFolder();

} // namespace qx::platform
