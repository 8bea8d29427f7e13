#pragma once

// The VirtualStore of Windows Vista and later: when a 32-bit program without
// a manifest, run without elevation, writes into the Windows folder, the
// system writes its file into "%LOCALAPPDATA%\VirtualStore\Windows\" instead,
// and from then on that program reads the copy. The environment is such a
// program and shares Orvane.ini with QXBêta, which has a manifest, so the
// system does not redirect it: it follows the same rule itself, so that
// both programs use one file.

#include "platform/files.h"

#include <filesystem>

namespace qx::platform {

struct VirtualStoreFolders {
    std::filesystem::path windows;      // the Windows folder
    std::filesystem::path virtualStore; // its VirtualStore copy; empty when the user has none
};

// This user's: GetWindowsDirectoryW, and its VirtualStore folder under the
// local application data folder (SHGetKnownFolderPath).
VirtualStoreFolders ThisUsersVirtualStore();

// Where the system redirects the writes made to `folder`:
// "<localAppData>\VirtualStore\<folder without its drive>".
std::filesystem::path VirtualStoreOf(const std::filesystem::path& folder, const std::filesystem::path& localAppData);

// The VirtualStore copy of `file` when `file` lies in the Windows folder
// (names compared without regard to case); empty for any other file.
std::filesystem::path VirtualStoreCopyOf(const VirtualStoreFolders& folders, const std::filesystem::path& file);

// The file that the environment reads in place of `file`: its VirtualStore
// copy when that exists, else `file` itself.
std::filesystem::path FileToRead(const VirtualStoreFolders& folders, const std::filesystem::path& file);

// Updates `file` where the environment will read the change: its VirtualStore
// copy when that exists; else `file`, and when its folder refuses this user,
// as it refuses the environment, a new VirtualStore copy that starts as
// `file` and takes the change. One replacement under the writers' lock
// (win32_whole_files.h).
bool UpdateAsTheEnvironmentSees(const VirtualStoreFolders& folders, const std::filesystem::path& file,
                                std::size_t maxSize, const FileChange& change);

} // namespace qx::platform
