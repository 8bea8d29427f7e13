#pragma once

// The version a file's resources give it: the "FileVersion" text of its
// version resource, in the first language of the resource's translation
// list. Our own reader of PE and NE images gives it on every system
// (sysinfo/image_file_versions.h); Windows has its VERSION functions.

#include <optional>
#include <string>

namespace qx::platform {

class FileVersions {
public:
    virtual ~FileVersions() = default;

    // The text in Windows-1252, exactly as stored; nothing when the file has
    // no version (missing, no version resource, no full translation entry,
    // no such text, a resource larger than 65520 bytes).
    virtual std::optional<std::string> FileVersion(const std::string& path) = 0;
};

} // namespace qx::platform
