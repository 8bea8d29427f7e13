#pragma once

// Orvane.ini in the Windows folder, as the environment sees it. The
// environment is a 32-bit program without a manifest: on Windows Vista and
// later, when it runs without elevation, its writes into the Windows folder
// are redirected to "%LOCALAPPDATA%\VirtualStore\Windows\", and once a copy
// is there it reads that copy. QXBêta has a manifest, so the system does not
// redirect it: it follows the same rule itself, so that both programs use
// one file.

#include "platform/win32/win32_whole_files.h"

#include <filesystem>

namespace qx::platform {

struct ProfileFolders {
    std::filesystem::path windows;      // GetWindowsDirectoryW
    std::filesystem::path virtualStore; // its VirtualStore folder; empty when the user has none
};

// The folders of this user: the Windows folder and, under the local
// application data folder (SHGetKnownFolderPath), its VirtualStore copy.
ProfileFolders ThisUsersProfileFolders();

// Where the system redirects the writes made to `folder`:
// "<localAppData>\VirtualStore\<folder without its drive>".
std::filesystem::path VirtualStoreOf(const std::filesystem::path& folder, const std::filesystem::path& localAppData);

// The file `name` that the environment reads: the VirtualStore copy when it
// exists, else the one in the Windows folder (which may not exist yet).
std::filesystem::path ProfileFileToRead(const ProfileFolders& folders, const std::wstring& name);

// Changes the file `name` where the environment will read the change: the
// VirtualStore copy when it exists; else the Windows folder's file, and when
// that folder refuses this user, as it refuses the environment, a new
// VirtualStore copy that starts from the Windows folder's file. The write is
// one replacement under the writers' lock (win32_whole_files.h).
bool UpdateProfileFile(const ProfileFolders& folders, const std::wstring& name, std::size_t maxSize,
                       const FileChange& change);

} // namespace qx::platform
