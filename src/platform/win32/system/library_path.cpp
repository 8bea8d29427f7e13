#include "platform/library_path.h"

#include "platform/win32/system/wide_text.h"
#include "platform/win32/system/win32_files.h"

#include <optional>

#include <windows.h>

namespace qx::platform {
namespace {

// The ANSI form of `wide`, when the code page holds every character.
std::optional<std::string> AnsiOf(const std::wstring& wide)
{
    if (wide.empty()) return std::string{};
    const int length = static_cast<int>(wide.size());
    BOOL lossy = FALSE;
    const int size = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), length, nullptr, 0, nullptr, &lossy);
    if (size <= 0 || lossy) return std::nullopt;
    std::string ansi(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), length, ansi.data(), size, nullptr, &lossy);
    return lossy ? std::nullopt : std::optional<std::string>(std::move(ansi));
}

// The short form of an existing file or folder; empty when there is none.
std::wstring ShortOf(const std::wstring& path)
{
    const std::optional<std::string> shortPath = Win32Files().ShortPath(Utf8FromWide(path));
    return shortPath ? WideFromUtf8(*shortPath) : std::wstring{};
}

} // namespace

std::string LibraryPath(const std::string& path)
{
    const std::wstring wide = WideFromUtf8(path);
    if (std::optional<std::string> ansi = AnsiOf(wide)) return *ansi;
    if (const std::wstring whole = ShortOf(wide); !whole.empty())
        if (std::optional<std::string> ansi = AnsiOf(whole)) return *ansi;
    const std::size_t separator = wide.find_last_of(L"\\/");
    if (separator != std::wstring::npos) {
        const std::wstring folder = ShortOf(wide.substr(0, separator + 1));
        if (!folder.empty()) {
            const std::wstring joined =
                folder + (folder.ends_with(L'\\') ? L"" : L"\\") + wide.substr(separator + 1);
            if (std::optional<std::string> ansi = AnsiOf(joined)) return *ansi;
        }
    }
    std::string lossy(wide.size() * 2 + 1, '\0');
    const int size = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), lossy.data(),
                                           static_cast<int>(lossy.size()), nullptr, nullptr);
    lossy.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    return lossy;
}

} // namespace qx::platform
