#include "sysinfo/version_lookup.h"

namespace qx::sysinfo {

const std::string& VersionLookup::VersionOf(const std::string& path)
{
    auto [it, inserted] = m_known.try_emplace(path);
    if (inserted) it->second = m_versions.FileVersion(path).value_or("");
    return it->second;
}

} // namespace qx::sysinfo
