#pragma once

// Files over the W functions (CreateFileW, FindFirstFileW, GetTempFileNameW,
// ReplaceFileW...). Paths are UTF-8 and may separate their parts with "\"
// or "/"; they reach the system as UTF-16, so that a folder such as
// "C:\Users\Łukasz\Documents" works whatever the machine's ANSI code page.
//
// A file of the Windows folder is read and updated as the environment, a
// 32-bit program without a manifest, sees it (platform/win32/virtual_store.h):
// the system does that for the environment, not for this program.

#include "platform/files.h"
#include "platform/win32/system/virtual_store.h"

namespace qx::platform {

class Win32Files final : public Files {
public:
    // `folders`: the Windows folder and its VirtualStore copy; empty folders
    // turn the rule off.
    explicit Win32Files(VirtualStoreFolders folders = {}) : m_folders(std::move(folders)) {}

    // Files on a disk only: a directory, a pipe or a device is not read. The
    // file stays open for others to read, write and delete.
    std::unique_ptr<ReadableFile> OpenRead(const std::string& path) override;
    FileContents ReadWhole(const std::string& path, std::size_t maxSize) override;
    // The platform's own wildcard matching (without regard to case, short
    // names included); folders are entries too (a search on a folder's own
    // path finds it), "." and ".." are not.
    std::vector<std::string> FindFiles(const std::string& pattern) override;
    // OpenMode::Whole writes ".<name>.<process>-<n>.tmp" beside the name and
    // puts it in place with MoveFileExW (replacing the entry at the name, as
    // rename() does).
    std::unique_ptr<OutputFile> Open(const std::string& path, OpenMode mode) override;
    // The lock is an exclusive LockFileEx on ".<name>.lock" beside the file;
    // the new contents go to ".<name>.<process>.tmp" beside it, committed
    // with FlushFileBuffers and put in place with ReplaceFileW (which keeps
    // the old file's attributes and access rules), or MoveFileExW when there
    // is no old file. A file with the read-only attribute is not written.
    bool UpdateWhole(const std::string& path, std::size_t maxSize, const FileChange& change) override;
    // GetTempFileNameW's name: "<directory>\<prefix>XXXX.tmp", the four
    // hexadecimal digits of the system's choice.
    std::optional<std::string> CreateTempFile(const std::string& directory, const std::string& prefix) override;
    bool Remove(const std::string& path) override;
    // The path itself where the volume keeps no short names.
    std::optional<std::string> ShortPath(const std::string& path) override;

private:
    VirtualStoreFolders m_folders;
};

} // namespace qx::platform
