#include "platform/win32/system/virtual_store.h"

#include "platform/win32/system/win32_whole_files.h"

#include <shlobj.h>

#include <cwctype>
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

// The folder as a key: absolute, without a final separator, upper case.
std::wstring FolderKey(const fs::path& folder)
{
    std::error_code error;
    std::wstring key = fs::absolute(folder, error).lexically_normal().wstring();
    if (error) key = folder.lexically_normal().wstring();
    while (key.size() > 1 && (key.back() == L'\\' || key.back() == L'/')) key.pop_back();
    for (wchar_t& c : key) c = static_cast<wchar_t>(std::towupper(c));
    return key;
}

} // namespace

VirtualStoreFolders ThisUsersVirtualStore()
{
    const fs::path windows = WindowsFolder();
    return {windows, VirtualStoreOf(windows, LocalAppDataFolder())};
}

fs::path VirtualStoreOf(const fs::path& folder, const fs::path& localAppData)
{
    if (localAppData.empty() || folder.empty()) return {};
    return localAppData / L"VirtualStore" / folder.relative_path();
}

fs::path VirtualStoreCopyOf(const VirtualStoreFolders& folders, const fs::path& file)
{
    if (folders.windows.empty() || folders.virtualStore.empty()) return {};
    if (FolderKey(file.parent_path()) != FolderKey(folders.windows)) return {};
    return folders.virtualStore / file.filename();
}

fs::path FileToRead(const VirtualStoreFolders& folders, const fs::path& file)
{
    const fs::path copy = VirtualStoreCopyOf(folders, file);
    return !copy.empty() && IsFile(copy) ? copy : file;
}

bool UpdateAsTheEnvironmentSees(const VirtualStoreFolders& folders, const fs::path& file, std::size_t maxSize,
                                const FileChange& change)
{
    const fs::path copy = VirtualStoreCopyOf(folders, file);
    if (!copy.empty() && IsFile(copy)) return UpdateWholeFile(copy, maxSize, change) == UpdateOutcome::Written;
    const UpdateOutcome outcome = UpdateWholeFile(file, maxSize, change);
    if (outcome != UpdateOutcome::Refused || copy.empty()) return outcome == UpdateOutcome::Written;
    // What the system does for the environment: the copy starts as the
    // Windows folder's file, and the change goes into the copy.
    bool unreadable = false;
    const UpdateOutcome copied = UpdateWholeFile(copy, maxSize, [&](const FileContents& current) {
        const FileContents start = current.outcome == ReadOutcome::Missing ? ReadWholeFile(file, maxSize) : current;
        unreadable = start.outcome == ReadOutcome::Unreadable || start.outcome == ReadOutcome::Truncated;
        return unreadable ? std::nullopt : change(start);
    });
    return copied == UpdateOutcome::Written && !unreadable;
}

} // namespace qx::platform
