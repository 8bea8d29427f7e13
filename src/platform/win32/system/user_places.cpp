#include "platform/user_places.h"

#include "platform/win32/system/wide_text.h"

#include <shlobj.h>

#include <memory>

namespace qx::platform {

namespace {

struct TaskMemoryFree {
    void operator()(wchar_t* text) const { ::CoTaskMemFree(text); }
};

} // namespace

std::string HomeFolder()
{
    wchar_t* found = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &found);
    const std::unique_ptr<wchar_t, TaskMemoryFree> owned(found);
    if (FAILED(result) || found == nullptr) return ".";
    return Utf8FromWide(found);
}

// The environment's programs run here natively: they have no prefix, and
// the paths they store are paths of this system as they are.
std::filesystem::path WinePrefixFor(std::string_view, const std::filesystem::path&)
{
    return {};
}

std::optional<std::string> LocalPathOf(std::string_view, const std::filesystem::path&)
{
    return std::nullopt;
}

std::optional<std::filesystem::path> SystemWindowsFolder()
{
    const UINT needed = ::GetWindowsDirectoryW(nullptr, 0);
    if (needed == 0) return std::nullopt;
    std::wstring folder(needed, L'\0');
    const UINT length = ::GetWindowsDirectoryW(folder.data(), needed);
    if (length == 0 || length >= needed) return std::nullopt;
    folder.resize(length);
    return std::filesystem::path(folder);
}

} // namespace qx::platform
