#pragma once

// File versions for one snapshot of the running modules. Most processes load
// the same libraries, so each path is read once and remembered.

#include "platform/file_versions.h"

#include <string>
#include <unordered_map>

namespace qx::sysinfo {

class VersionLookup {
public:
    explicit VersionLookup(platform::FileVersions& versions) : m_versions(versions) {}

    // The version text of `path`; empty when the file has none.
    const std::string& VersionOf(const std::string& path);

private:
    platform::FileVersions& m_versions;
    std::unordered_map<std::string, std::string> m_known;
};

} // namespace qx::sysinfo
