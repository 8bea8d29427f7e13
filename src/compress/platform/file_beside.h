#pragma once

// Output files written beside the name they are meant for and put in its
// place only once whole: until then the name shows the file it had before
// (or none), so a full volume, a failed write or a killed process never
// leaves a part of a file under it. A link at that name is replaced, never
// written through, and another name of a hard-linked file keeps its old
// contents. Two writers of one name each put a whole file there; the last
// one stays. Failures set LastFileError.

#include <string>

#include "compress/platform/handle_file.h"

namespace qx::compress {

// Whether `finalPath` may be given a new file: it does not exist, or it is a
// regular file this process may write (a directory, device or read-only file
// is refused, as opening it for writing would be).
bool MayReplace(const char* finalPath);

// Creates a new, empty file for writing in the folder of `finalPath`, under a
// hidden name of its own that did not exist; its handle (one the handle
// functions take) and its path go out. The files that killed writers left
// there are removed first: on POSIX those of `finalPath` (hidden names,
// text/beside_name.h), on Windows those of the folder whose writer has ended.
// False when `finalPath` may not be replaced or no file can be created there.
bool CreateBeside(const char* finalPath, FileHandle& handle, std::string& besidePath);

// Commits the file's data to the disk, closes `handle` and renames the file
// over `finalPath`. When a step fails the file is closed and removed, and
// `finalPath` stays as it was.
bool PutInPlace(FileHandle handle, const std::string& besidePath, const char* finalPath);

// A file created beside its final name; removed when the object goes
// without having been put in place.
class BesideFile {
public:
    explicit BesideFile(const char* finalPath) : m_finalPath(finalPath)
    {
        if (!CreateBeside(finalPath, m_handle, m_besidePath)) m_handle = kBadHandle;
    }
    ~BesideFile() { Discard(); }
    BesideFile(const BesideFile&) = delete;
    BesideFile& operator=(const BesideFile&) = delete;

    FileHandle get() const { return m_handle; }
    const std::string& Path() const { return m_besidePath; }

    // Puts the file in place; false (and the file gone) when that fails.
    bool PutInPlace()
    {
        const FileHandle handle = m_handle;
        m_handle = kBadHandle;
        return handle != kBadHandle && compress::PutInPlace(handle, m_besidePath, m_finalPath.c_str());
    }

    // Closes and removes the file now.
    void Discard();

private:
    std::string m_finalPath;
    std::string m_besidePath;
    FileHandle m_handle = kBadHandle;
};

} // namespace qx::compress
