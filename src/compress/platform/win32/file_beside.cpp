#include "compress/platform/file_beside.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "compress/platform/last_error.h"
#include "compress/platform/win32/windows_api.h"

namespace qx::compress {
namespace {

using win32::FailFromSystem;

constexpr int kNameTries = 100;

// The folder part of `path` with its last separator ("\", "/" or the ":" of
// a drive): "" for a bare name.
std::string FolderOf(const std::string& path)
{
    const std::size_t end = path.find_last_of("\\/:");
    return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

// A name that no other writer picks: the process, the time and a counter,
// in hexadecimal: "qx<process>-<ticks>-<attempt>.tmp". Short, so that a path
// that fits the system's limit keeps fitting with it.
std::string BesideName(const std::string& folder, int attempt)
{
    char name[48];
    std::snprintf(name, sizeof name, "qx%lx-%lx-%x.tmp", static_cast<unsigned long>(GetCurrentProcessId()),
                  static_cast<unsigned long>(GetTickCount()), static_cast<unsigned>(attempt));
    return folder + name;
}

// The writer of `name` when BesideName made it, else nothing.
std::optional<DWORD> BesideWriter(std::string_view name)
{
    constexpr std::string_view kStart = "qx";
    constexpr std::string_view kEnd = ".tmp";
    if (!name.starts_with(kStart) || !name.ends_with(kEnd)) return std::nullopt;
    const char* at = name.data() + kStart.size();
    const char* const end = name.data() + name.size() - kEnd.size();
    // Three hexadecimal numbers, "-" between them: process, ticks, attempt.
    DWORD fields[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && (at == end || *at++ != '-')) return std::nullopt;
        const auto [next, error] = std::from_chars(at, end, fields[i], 16);
        if (error != std::errc()) return std::nullopt; // no digit, a sign, or more than 32 bits
        at = next;
    }
    if (at != end) return std::nullopt;
    return fields[0];
}

// Whether process `id` may still run: one this user cannot look at counts.
// (Its start time cannot tell a reused number: under Wine process and file
// times disagree by minutes, and a writer still renaming its file would lose
// it; a file of a reused number stays until a writer of another number comes.)
bool IsRunning(DWORD id)
{
    if (id == GetCurrentProcessId()) return true;
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
    if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return running;
}

// The files that writers killed before their rename left in `folder`: only
// names BesideName makes whose writer has ended, plain files (no folder, no
// link, none made read-only). A file still open for writing, as a writer on
// another computer of a shared folder holds it, cannot be deleted.
void RemoveLeftBesides(const std::string& folder)
{
    constexpr DWORD kNotPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_READONLY;
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA((folder + "qx*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if ((found.dwFileAttributes & kNotPlain) != 0) continue;
        const std::optional<DWORD> writer = BesideWriter(found.cFileName);
        if (writer && !IsRunning(*writer)) DeleteFileA((folder + found.cFileName).c_str());
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

// Renames the file over `finalPath`. While any program holds the old file
// open (another writer looking at the name, a virus scanner, an indexer),
// Windows refuses to replace it: the rename is tried again for about a
// second before that refusal counts.
bool MoveOver(const std::string& besidePath, const char* finalPath)
{
    constexpr int kTries = 20;
    constexpr DWORD kPauseMs = 50;
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExA(besidePath.c_str(), finalPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
        const DWORD error = GetLastError();
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || attempt == kTries)
            return FailFromSystem();
        Sleep(kPauseMs);
    }
}

} // namespace

bool MayReplace(const char* finalPath)
{
    const win32::CriticalErrorBoxesOff quiet;
    // Opened for writing as the old extractor did, without emptying it, and
    // sharing deletion: another writer may be renaming its file over it.
    const HANDLE existing = CreateFileA(finalPath, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (existing == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) return true;
        SetLastFileError(error);
        return false;
    }
    const bool regular = win32::IsRegularFile(existing);
    ::CloseHandle(existing);
    return regular;
}

bool CreateBeside(const char* finalPath, FileHandle& handle, std::string& besidePath)
{
    handle = kBadHandle;
    if (!MayReplace(finalPath)) return false;
    const win32::CriticalErrorBoxesOff quiet;
    const std::string folder = FolderOf(finalPath);
    RemoveLeftBesides(folder);
    for (int i = 0; i < kNameTries; ++i) {
        besidePath = BesideName(folder, i);
        const HANDLE created = CreateFileA(besidePath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created != INVALID_HANDLE_VALUE) {
            handle = win32::FromHandle(created);
            SetLastFileError(kErrorNone);
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) break;
    }
    besidePath.clear();
    return FailFromSystem();
}

bool PutInPlace(FileHandle handle, const std::string& besidePath, const char* finalPath)
{
    const win32::CriticalErrorBoxesOff quiet;
    bool placed = FlushFileBuffers(win32::ToHandle(handle)) || FailFromSystem();
    placed = (::CloseHandle(win32::ToHandle(handle)) || FailFromSystem()) && placed;
    placed = placed && MoveOver(besidePath, finalPath);
    if (!placed) {
        const ErrorCode reason = LastFileError();
        DeleteFileA(besidePath.c_str());
        SetLastFileError(reason);
        return false;
    }
    SetLastFileError(kErrorNone);
    return true;
}

} // namespace qx::compress
