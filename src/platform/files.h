#pragma once

// The files of the system, read and written, behind one interface so that a
// failing volume or file layer, or files held in memory, can stand in for
// the real ones. Paths are the system's own byte strings. Open files are read
// at any offset and written at their end; a small file of settings is read
// whole and replaced in one step. LocalFiles() is this machine's (posix/).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qx::platform {

class ReadableFile {
public:
    virtual ~ReadableFile() = default;

    // Reads up to `into.size()` bytes at `offset`; returns how many were read
    // (fewer at the end of the file or on an error, 0 past the end).
    virtual std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) = 0;
};

class OutputFile {
public:
    virtual ~OutputFile() = default;

    // Writes `bytes` at the end of the file; returns how many were stored.
    // Fewer than asked means the write failed (a full volume, an I/O error).
    // Small writes may be held back and written with a later Write or with
    // Close: their failure then shows there.
    virtual std::size_t Write(std::span<const std::uint8_t> bytes) = 0;

    // Closes the file; false when the system reports that the data could not
    // be committed. Destroying an open file closes it without a report.
    virtual bool Close() = 0;
};

enum class OpenMode {
    Replace, // create, or empty an existing file
    Append,  // keep the contents and write after them; create when missing
    Whole,   // written beside the name and renamed over it by a successful
             // Close: until then the name keeps what it had (a killed
             // program never leaves part of a file under it), a link at the
             // name is replaced rather than written through, and another
             // name of a hard-linked file keeps its contents; a file
             // dropped without Close, or whose Close fails, leaves nothing
};

enum class ReadOutcome {
    Complete,   // every byte of the file
    Truncated,  // the file is longer than asked: its first bytes only
    Missing,    // no such file
    Unreadable, // not a regular file, or it cannot be opened or read
};

struct FileContents {
    ReadOutcome outcome = ReadOutcome::Missing;
    std::string bytes;
};

// What an update makes of a file's contents; nothing leaves it as it is.
using FileChange = std::function<std::optional<std::string>(const FileContents& contents)>;

class Files {
public:
    virtual ~Files() = default;

    // The file opened for reading, or null when it cannot be opened (missing,
    // unreadable, a directory).
    virtual std::unique_ptr<ReadableFile> OpenRead(const std::string& path) = 0;

    // The file read whole, at most `maxSize` bytes of it.
    virtual FileContents ReadWhole(const std::string& path, std::size_t maxSize) = 0;

    // The names (without directory) of the entries of the directory part of
    // `pattern` (up to its last "/") whose names match its last component,
    // "*" and "?" compared without regard to case, in directory order. Empty
    // when the directory cannot be read or nothing matches.
    virtual std::vector<std::string> FindFiles(const std::string& pattern) = 0;

    // The file opened for writing, or null when it cannot be opened.
    virtual std::unique_ptr<OutputFile> Open(const std::string& path, OpenMode mode) = 0;

    // Reads the file (at most `maxSize` bytes), gives its contents to
    // `change` and writes what it returns, under a lock that every update of
    // the file takes, so that two programs updating it at once never lose
    // each other's change. The new contents replace the old in one step,
    // creating the directory when needed: a crash or a full disk leaves the
    // old file or the new one, never a half-written one. `change` is not
    // called, and nothing is touched, when the file or its directory is
    // read-only or the file cannot be read whole. False on any failure; the
    // file is then as it was.
    virtual bool UpdateWhole(const std::string& path, std::size_t maxSize, const FileChange& change) = 0;

    // Creates a new empty file "<directory>/<prefix>XXXX.TMP" (four upper-case
    // hexadecimal digits, a name that did not exist) and returns its path as
    // built from `directory`; nothing when no such file can be created.
    virtual std::optional<std::string> CreateTempFile(const std::string& directory, const std::string& prefix) = 0;

    // Deletes the file; false when it could not be deleted (or did not exist).
    virtual bool Remove(const std::string& path) = 0;

    // The short (8.3) form of an existing file or directory, the form a helper
    // of the 16-bit era is given; nothing when it does not exist.
    virtual std::optional<std::string> ShortPath(const std::string& path) = 0;
};

// The files of this machine, as the tester names them.
Files& LocalFiles();

// Writes `bytes` as the whole file at `path`: it appears under its name
// only whole (written beside it, renamed over it, never through a link
// already at the name). False on any failure.
inline bool WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    const std::unique_ptr<OutputFile> file = LocalFiles().Open(path, OpenMode::Whole);
    if (!file) return false;
    const bool written = file->Write(bytes) == bytes.size();
    return file->Close() && written;
}

} // namespace qx::platform
