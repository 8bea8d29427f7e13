#pragma once

// Files over POSIX descriptors and directory streams.

#include "platform/files.h"

namespace qx::platform {

// How OpenRead treats a symbolic link that a path ends in.
enum class FinalLink {
    Follow, // files the tester named (the installation directory)
    Refuse, // files other processes name (their mapped modules): safe_open.h
};

class PosixFiles final : public Files {
public:
    explicit PosixFiles(FinalLink links = FinalLink::Follow) : m_links(links) {}

    // Regular files only: a directory, a FIFO or a device is not read (a
    // FIFO would block the caller, a device may act on being opened).
    std::unique_ptr<ReadableFile> OpenRead(const std::string& path) override;
    FileContents ReadWhole(const std::string& path, std::size_t maxSize) override;
    std::vector<std::string> FindFiles(const std::string& pattern) override;
    std::unique_ptr<OutputFile> Open(const std::string& path, OpenMode mode) override;
    bool UpdateWhole(const std::string& path, std::size_t maxSize, const FileChange& change) override;
    std::optional<std::string> CreateTempFile(const std::string& directory, const std::string& prefix) override;
    bool Remove(const std::string& path) override;
    // POSIX names have no short form: the path itself.
    std::optional<std::string> ShortPath(const std::string& path) override;

private:
    FinalLink m_links;
};

} // namespace qx::platform
