#pragma once

// A new file written beside the name it is meant for (in the same folder,
// under a hidden name of text/beside_name.h) and renamed over that name once
// whole: until then the name keeps what it had, a link at the name is
// replaced rather than written through, and another name of a hard-linked
// file keeps its contents. The hidden files that killed writers of the name
// left are removed when a new one is made.

#include "platform/posix/descriptor_io.h"

#include <optional>
#include <string>
#include <utility>

namespace qx::platform {

class BesideFile {
public:
    // The new, empty file beside `path`; nothing when none can be made
    // there (errno says why).
    static std::optional<BesideFile> Create(const std::string& path);

    BesideFile(BesideFile&& other) noexcept
        : m_fd(std::move(other.m_fd)), m_beside(std::exchange(other.m_beside, {})), m_path(std::move(other.m_path))
    {
    }
    BesideFile& operator=(BesideFile&&) = delete;
    // A file not put in place is removed.
    ~BesideFile();

    int Fd() const { return m_fd.Get(); }

    // A name that reaches this very file whatever becomes of its hidden
    // name, for a writer that opens files by name only (Linux's
    // /proc/self/fd).
    std::string WriterPath() const;

    // The last `count` bytes the file holds now (fewer when it is shorter).
    std::string Tail(std::size_t count) const;

    // Commits the data to the disk, closes the file and renames it over the
    // final name; false on any failure, the file then removed and the final
    // name as it was (errno says why).
    bool PutInPlace();

private:
    BesideFile(UniqueFd fd, std::string beside, std::string path)
        : m_fd(std::move(fd)), m_beside(std::move(beside)), m_path(std::move(path))
    {
    }

    // Closes and removes the file, unless it was put in place.
    void Discard();

    UniqueFd m_fd;
    std::string m_beside; // empty once put in place or removed
    std::string m_path;
};

} // namespace qx::platform
