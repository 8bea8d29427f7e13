#include "platform/win32/system/win32_whole_files.h"

#include "platform/win32/system/win32_handles.h"

#include <string>
#include <system_error>

namespace qx::platform {

namespace {

namespace fs = std::filesystem;

bool IsRefusal(DWORD error)
{
    return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT;
}

std::wstring SiblingPrefix(const fs::path& file)
{
    return L"." + file.filename().wstring() + L".";
}

// Every writer of `file` holds this lock while it reads and replaces it;
// released when the handle closes.
UniqueHandle LockSibling(const fs::path& file, DWORD& error)
{
    const fs::path lockFile = file.parent_path() / (SiblingPrefix(file) + L"lock");
    UniqueHandle lock(::CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_HIDDEN, nullptr));
    if (!IsValid(lock)) {
        error = ::GetLastError();
        return {};
    }
    OVERLAPPED whole{};
    if (!::LockFileEx(lock.get(), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &whole)) {
        error = ::GetLastError();
        return {};
    }
    return lock;
}

// Temporary files that a writer killed before its rename left behind.
void RemoveStaleTemporaries(const fs::path& file)
{
    const std::wstring prefix = SiblingPrefix(file);
    const fs::path pattern = file.parent_path() / (prefix + L"*.tmp");
    WIN32_FIND_DATAW entry{};
    const UniqueFind search(::FindFirstFileW(pattern.c_str(), &entry));
    if (search.get() == INVALID_HANDLE_VALUE) return;
    do {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            ::DeleteFileW((file.parent_path() / entry.cFileName).c_str());
    } while (::FindNextFileW(search.get(), &entry));
}

bool WriteAll(HANDLE file, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        if (!::WriteFile(file, bytes.data() + done, asked, &written, nullptr) || written == 0) return false;
        done += written;
    }
    return true;
}

UpdateOutcome Failure(DWORD error)
{
    return IsRefusal(error) ? UpdateOutcome::Refused : UpdateOutcome::Failed;
}

// Writes `bytes` to a new temporary file beside `file` and puts it in
// `file`'s place.
UpdateOutcome Replace(const fs::path& file, const std::string& bytes, bool exists)
{
    const fs::path temporary =
        file.parent_path() / (SiblingPrefix(file) + std::to_wstring(::GetCurrentProcessId()) + L".tmp");
    UniqueHandle out(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!IsValid(out)) return Failure(::GetLastError());
    const bool written = WriteAll(out.get(), bytes) && ::FlushFileBuffers(out.get());
    out.reset();
    DWORD error = ERROR_WRITE_FAULT;
    if (written) {
        if (exists && ::ReplaceFileW(file.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                                     nullptr, nullptr))
            return UpdateOutcome::Written;
        if (::MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return UpdateOutcome::Written;
        error = ::GetLastError();
    }
    ::DeleteFileW(temporary.c_str());
    return Failure(error);
}

FileContents ReadHandle(HANDLE file, std::size_t maxSize)
{
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file, &size) || size.QuadPart < 0) return {ReadOutcome::Unreadable, {}};
    const std::uint64_t length = static_cast<std::uint64_t>(size.QuadPart);
    const bool truncated = length > maxSize;
    std::string bytes(truncated ? maxSize : static_cast<std::size_t>(length), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD read = 0;
        const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        if (!::ReadFile(file, bytes.data() + done, asked, &read, nullptr)) return {ReadOutcome::Unreadable, {}};
        if (read == 0) break;
        done += read;
    }
    bytes.resize(done);
    return {truncated ? ReadOutcome::Truncated : ReadOutcome::Complete, std::move(bytes)};
}

} // namespace

FileContents ReadWholeFile(const fs::path& file, std::size_t maxSize)
{
    UniqueHandle in(::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!IsValid(in)) {
        const DWORD error = ::GetLastError();
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return {missing ? ReadOutcome::Missing : ReadOutcome::Unreadable, {}};
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (::GetFileType(in.get()) != FILE_TYPE_DISK || !::GetFileInformationByHandle(in.get(), &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return {ReadOutcome::Unreadable, {}};
    return ReadHandle(in.get(), maxSize);
}

UpdateOutcome UpdateWholeFile(const fs::path& file, std::size_t maxSize, const FileChange& change)
{
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
        return UpdateOutcome::Failed;
    std::error_code created;
    if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), created);

    DWORD error = ERROR_SUCCESS;
    const UniqueHandle lock = LockSibling(file, error);
    if (!lock) return Failure(error);
    RemoveStaleTemporaries(file);
    const FileContents contents = ReadWholeFile(file, maxSize);
    if (contents.outcome == ReadOutcome::Unreadable || contents.outcome == ReadOutcome::Truncated)
        return UpdateOutcome::Failed;
    const std::optional<std::string> next = change(contents);
    if (!next) return UpdateOutcome::Written;
    return Replace(file, *next, contents.outcome != ReadOutcome::Missing);
}

} // namespace qx::platform
