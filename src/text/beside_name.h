#pragma once

// The hidden name under which a file is written beside its final name before
// it is renamed over it: ".<name>.<process>-<tag>.tmp" in the same folder,
// <process> the writer's process number in decimal and <tag> eight lower-case
// hexadecimal digits. The process number lets a later writer of the same name
// tell a file left by a killed writer from one still being written.
// Header-only, so that libqxcompress uses it without linking anything.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace qx::text {

// How much of the final name the hidden one keeps: with the rest it stays
// within the 255 bytes a name may have.
inline constexpr std::size_t kBesideNameKept = 200;

inline std::string BesideName(std::string_view finalName, long process, std::uint32_t tag)
{
    char suffix[40];
    std::snprintf(suffix, sizeof suffix, ".%ld-%08x.tmp", process, static_cast<unsigned>(tag));
    return std::string(1, '.').append(finalName.substr(0, kBesideNameKept)).append(suffix);
}

// The process that made `entry` when it is a hidden name of `finalName` as
// BesideName makes them; nothing for any other name.
inline std::optional<long> BesideWriter(std::string_view entry, std::string_view finalName)
{
    const std::string prefix = std::string(1, '.').append(finalName.substr(0, kBesideNameKept)).append(1, '.');
    constexpr std::string_view kEnd = ".tmp";
    constexpr std::size_t kTagDigits = 8;
    if (!entry.starts_with(prefix) || !entry.ends_with(kEnd)) return std::nullopt;
    const std::string_view rest = entry.substr(prefix.size(), entry.size() - prefix.size() - kEnd.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 10 || rest.size() != dash + 1 + kTagDigits)
        return std::nullopt;
    long process = 0;
    for (const char c : rest.substr(0, dash)) {
        if (c < '0' || c > '9') return std::nullopt;
        process = process * 10 + (c - '0');
    }
    for (const char c : rest.substr(dash + 1))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    if (process == 0) return std::nullopt;
    return process;
}

} // namespace qx::text
