#include "compress/platform/file_beside.h"

#include <cstdio>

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

// A name that no other writer picks: the process, the time and a counter.
std::string BesideName(const std::string& folder, int attempt)
{
    char name[48];
    std::snprintf(name, sizeof name, "qx%lx-%lx-%x.tmp", static_cast<unsigned long>(GetCurrentProcessId()),
                  static_cast<unsigned long>(GetTickCount()), static_cast<unsigned>(attempt));
    return folder + name;
}

} // namespace

bool MayReplace(const char* finalPath)
{
    const win32::CriticalErrorBoxesOff quiet;
    // Opened for writing as the old extractor did, without emptying it.
    const HANDLE existing = CreateFileA(finalPath, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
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
    placed = placed && (MoveFileExA(besidePath.c_str(), finalPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ||
                        FailFromSystem());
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
