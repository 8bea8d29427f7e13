#include "platform/win32/windows_profile.h"

#include <shlobj.h>

#include <memory>

namespace qx::platform {

namespace {

namespace fs = std::filesystem;

struct TaskMemoryFree {
    void operator()(wchar_t* text) const { ::CoTaskMemFree(text); }
};

fs::path WindowsFolder()
{
    const UINT needed = ::GetWindowsDirectoryW(nullptr, 0);
    if (needed == 0) return {};
    std::wstring folder(needed, L'\0');
    const UINT length = ::GetWindowsDirectoryW(folder.data(), needed);
    if (length == 0 || length >= needed) return {};
    folder.resize(length);
    return folder;
}

fs::path LocalAppDataFolder()
{
    wchar_t* found = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &found);
    const std::unique_ptr<wchar_t, TaskMemoryFree> owned(found);
    if (FAILED(result) || found == nullptr) return {};
    return fs::path(found);
}

bool IsFile(const fs::path& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

} // namespace

fs::path VirtualStoreOf(const fs::path& folder, const fs::path& localAppData)
{
    if (localAppData.empty() || folder.empty()) return {};
    return localAppData / L"VirtualStore" / folder.relative_path();
}

ProfileFolders ThisUsersProfileFolders()
{
    const fs::path windows = WindowsFolder();
    return {windows, VirtualStoreOf(windows, LocalAppDataFolder())};
}

fs::path ProfileFileToRead(const ProfileFolders& folders, const std::wstring& name)
{
    if (!folders.virtualStore.empty() && IsFile(folders.virtualStore / name)) return folders.virtualStore / name;
    return folders.windows / name;
}

bool UpdateProfileFile(const ProfileFolders& folders, const std::wstring& name, std::size_t maxSize,
                       const FileChange& change)
{
    const fs::path real = folders.windows / name;
    if (!folders.virtualStore.empty() && IsFile(folders.virtualStore / name))
        return UpdateFile(folders.virtualStore / name, maxSize, change);
    const UpdateOutcome outcome = UpdateFileTelling(real, maxSize, change);
    if (outcome != UpdateOutcome::Refused || folders.virtualStore.empty()) return outcome == UpdateOutcome::Written;
    // What the system does for the environment: the copy starts as the
    // Windows folder's file, and the change goes into the copy.
    bool unreadable = false;
    const bool written = UpdateFile(folders.virtualStore / name, maxSize, [&](const FileContents& copy) {
        const FileContents start = copy.outcome == ReadOutcome::Missing ? ReadFileContents(real, maxSize) : copy;
        unreadable = start.outcome == ReadOutcome::Unreadable || start.outcome == ReadOutcome::Truncated;
        return unreadable ? std::nullopt : change(start);
    });
    return written && !unreadable;
}

} // namespace qx::platform
