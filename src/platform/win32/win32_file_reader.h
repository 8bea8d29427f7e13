#pragma once

// FileReader over CreateFileW and FindFirstFileW. Paths are UTF-8 and may
// separate their parts with "\" or "/".

#include "platform/file_reader.h"

namespace qx::platform {

class Win32FileReader final : public FileReader {
public:
    // Files on a disk only: a directory, a pipe or a device is not read.
    // The file stays open for others to read, write and delete.
    std::unique_ptr<ReadableFile> OpenRead(const std::string& path) override;

    // The platform's own wildcard matching (without regard to case, short
    // names included); directories are left out.
    std::vector<std::string> FindFiles(const std::string& pattern) override;
};

} // namespace qx::platform
