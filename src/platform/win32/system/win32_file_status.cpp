// What the system tells about a path, over the W functions: UTF-8 paths, "\"
// or "/" between their parts.
#include "platform/file_status.h"

#include "platform/win32/system/wide_text.h"
#include "platform/win32/system/win32_errno.h"
#include "platform/win32/system/win32_handles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace qx::platform {
namespace {

// The entry opened for its attributes only, links followed; a folder too.
UniqueHandle OpenForStatus(const std::string& path)
{
    return UniqueHandle(::CreateFileW(WideFromUtf8(path).c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

// Seconds since 1970 from a FILETIME's hundreds of nanoseconds since 1601.
std::time_t UnixTimeOf(const FILETIME& time)
{
    constexpr std::uint64_t kTicksPerSecond = 10'000'000;
    constexpr std::uint64_t kTicksTo1970 = 116'444'736'000'000'000;
    const std::uint64_t ticks = (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
    if (ticks < kTicksTo1970) return 0;
    return static_cast<std::time_t>((ticks - kTicksTo1970) / kTicksPerSecond);
}

} // namespace

std::optional<FileStatus> StatusOf(const std::string& path)
{
    const UniqueHandle entry = OpenForStatus(path);
    if (!IsValid(entry)) return std::nullopt;
    if (::GetFileType(entry.get()) != FILE_TYPE_DISK) return FileStatus{FileKind::Other, 0, 0};
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(entry.get(), &information)) return std::nullopt;
    const bool folder = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const std::uint64_t size = (std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
    return FileStatus{folder ? FileKind::Directory : FileKind::Regular, folder ? 0 : size,
                      UnixTimeOf(information.ftLastWriteTime)};
}

bool NameOneFile(const std::string& a, const std::string& b)
{
    const UniqueHandle first = OpenForStatus(a);
    const UniqueHandle second = OpenForStatus(b);
    BY_HANDLE_FILE_INFORMATION one{};
    BY_HANDLE_FILE_INFORMATION other{};
    return IsValid(first) && IsValid(second) && ::GetFileInformationByHandle(first.get(), &one) &&
           ::GetFileInformationByHandle(second.get(), &other) &&
           one.dwVolumeSerialNumber == other.dwVolumeSerialNumber && one.nFileIndexHigh == other.nFileIndexHigh &&
           one.nFileIndexLow == other.nFileIndexLow;
}

bool EntryExists(const std::string& path)
{
    return ::GetFileAttributesW(WideFromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

int CreateNewFile(const std::string& path)
{
    const UniqueHandle file(::CreateFileW(WideFromUtf8(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    return IsValid(file) ? 0 : LastErrorAsErrno();
}

std::optional<std::vector<std::string>> FilesUnder(const std::string& folder)
{
    std::error_code error;
    std::vector<std::string> files;
    std::filesystem::recursive_directory_iterator walk(std::filesystem::path(WideFromUtf8(folder)), error);
    for (const std::filesystem::recursive_directory_iterator end; !error && walk != end; walk.increment(error)) {
        std::error_code dangling;
        if (walk->is_regular_file(dangling)) files.push_back(Utf8FromWide(walk->path().wstring()));
    }
    if (error) return std::nullopt;
    std::sort(files.begin(), files.end());
    return files;
}

bool RemoveFile(const std::string& path)
{
    return ::DeleteFileW(WideFromUtf8(path).c_str()) != 0;
}

} // namespace qx::platform
