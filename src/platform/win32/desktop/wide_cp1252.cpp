#include "platform/win32/desktop/wide_cp1252.h"

#include <windows.h>

namespace qx::platform {

std::wstring WideFromCp1252(std::string_view cp1252)
{
    if (cp1252.empty()) return {};
    constexpr UINT kWindows1252 = 1252;
    const int length = static_cast<int>(cp1252.size());
    // Every byte is one UTF-16 unit in code page 1252.
    std::wstring wide(cp1252.size(), L'\0');
    const int made = ::MultiByteToWideChar(kWindows1252, 0, cp1252.data(), length, wide.data(), length);
    wide.resize(made > 0 ? static_cast<std::size_t>(made) : 0);
    return wide;
}

} // namespace qx::platform
