#pragma once

// File versions for one snapshot of the running modules. Most processes load
// the same libraries, so each path is read once and remembered.

#include "platform/files.h"

#include <string>
#include <unordered_map>

namespace qx::sysinfo {

class VersionLookup {
public:
    explicit VersionLookup(platform::Files& files) : m_files(files) {}

    // The version text of `path`; empty when the file has none.
    const std::string& VersionOf(const std::string& path);

private:
    platform::Files& m_files;
    std::unordered_map<std::string, std::string> m_known;
};

} // namespace qx::sysinfo
