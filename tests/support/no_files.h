#pragma once

// Files where nothing exists and nothing can be made: the base of the test
// doubles, which give what a test needs and leave the rest to fail.

#include "platform/files.h"

namespace qx::test {

class NoFiles : public platform::Files {
public:
    std::unique_ptr<platform::ReadableFile> OpenRead(const std::string&) override { return nullptr; }
    platform::FileContents ReadWhole(const std::string&, std::size_t) override { return {}; }
    std::vector<std::string> FindFiles(const std::string&) override { return {}; }
    std::unique_ptr<platform::OutputFile> Open(const std::string&, platform::OpenMode) override { return nullptr; }
    bool UpdateWhole(const std::string&, std::size_t, const platform::FileChange&) override { return false; }
    std::optional<std::string> CreateTempFile(const std::string&, const std::string&) override { return std::nullopt; }
    bool Remove(const std::string&) override { return false; }
    std::optional<std::string> ShortPath(const std::string&) override { return std::nullopt; }
};

} // namespace qx::test
