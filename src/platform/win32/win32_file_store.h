#pragma once

// FileStore over CreateFileW, GetTempFileNameW, DeleteFileW and
// GetShortPathNameW. Paths are UTF-8.

#include "platform/file_store.h"

namespace qx::platform {

class Win32FileStore final : public FileStore {
public:
    std::unique_ptr<OutputFile> Open(const std::string& path, OpenMode mode) override;
    // GetTempFileNameW's name: "<directory>\<prefix>XXXX.tmp", the four
    // hexadecimal digits of the system's choice.
    std::optional<std::string> CreateTempFile(const std::string& directory, const std::string& prefix) override;
    bool Remove(const std::string& path) override;
    // The path itself where the volume keeps no short names.
    std::optional<std::string> ShortPath(const std::string& path) override;
};

} // namespace qx::platform
