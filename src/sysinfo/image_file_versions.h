#pragma once

// FileVersions through our own reader of PE and NE images (sysinfo/pe/),
// over any Files: the same reading on every system and in the tests.

#include "platform/file_versions.h"
#include "platform/files.h"

namespace qx::sysinfo {

class ImageFileVersions final : public platform::FileVersions {
public:
    explicit ImageFileVersions(platform::Files& files) : m_files(files) {}

    std::optional<std::string> FileVersion(const std::string& path) override;

private:
    platform::Files& m_files;
};

} // namespace qx::sysinfo
