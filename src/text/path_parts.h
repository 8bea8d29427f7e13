#pragma once

// The parts of a path as plain strings, for paths the program builds and
// takes apart itself, with the system's separator: "/" on POSIX; on Windows
// "\\" (and "/" is taken as one too). Header-only, so that libqxcompress
// uses it without linking anything; the build says which system it is for.

#include <string>
#include <string_view>

namespace qx::text {

#if defined(QX_WINDOWS_PATHS)
inline constexpr char kPathSeparator = '\\';
inline constexpr std::string_view kPathSeparators = "\\/";
#else
inline constexpr char kPathSeparator = '/';
inline constexpr std::string_view kPathSeparators = "/";
#endif

inline bool IsPathSeparator(char c)
{
    return kPathSeparators.find(c) != std::string_view::npos;
}

// The part after the last separator, or the whole path when it has none.
inline std::string FileNamePart(std::string_view path)
{
    const auto separator = path.find_last_of(kPathSeparators);
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

// The part before the last separator: "." when there is none, the separator
// alone for a name in the root directory.
inline std::string DirectoryOf(std::string_view path)
{
    const auto separator = path.find_last_of(kPathSeparators);
    if (separator == std::string_view::npos) return ".";
    return separator == 0 ? std::string(1, path[0]) : std::string(path.substr(0, separator));
}

// `name` inside `directory`, with one separator between them whether or not
// the directory ends with one.
inline std::string JoinPath(std::string_view directory, std::string_view name)
{
    std::string path(directory);
    if (path.empty() || !IsPathSeparator(path.back())) path += kPathSeparator;
    path += name;
    return path;
}

} // namespace qx::text
