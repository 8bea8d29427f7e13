#pragma once

// std::filesystem paths from and to the program's UTF-8 strings. A path made
// from a std::string is read in the ANSI code page on Windows, which holds
// no "Ł" on a French machine; on POSIX both ways keep the bytes as they are.

#include <filesystem>
#include <string>
#include <string_view>

namespace qx::text {

inline std::filesystem::path PathFromUtf8(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

} // namespace qx::text
