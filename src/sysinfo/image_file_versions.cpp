#include "sysinfo/image_file_versions.h"

#include "sysinfo/file_version.h"

namespace qx::sysinfo {

std::optional<std::string> ImageFileVersions::FileVersion(const std::string& path)
{
    std::string text;
    if (!ReadFileVersion(m_files, path, text)) return std::nullopt;
    return text;
}

} // namespace qx::sysinfo
