// Why a path cannot be used, over the W functions, in the French of
// platform/file_problem.h.
#include "platform/file_problem.h"

#include "platform/win32/system/wide_text.h"
#include "platform/win32/system/win32_errno.h"
#include "platform/win32/system/win32_handles.h"

namespace qx::platform {
namespace {

constexpr const char* kFolderText = "c'est un dossier, pas un fichier";

// What kind of entry an open handle is, when it is not a file on a disk.
std::string KindProblem(HANDLE entry)
{
    switch (::GetFileType(entry)) {
    case FILE_TYPE_DISK: return {};
    case FILE_TYPE_PIPE: return "c'est un tube (pipe), pas un fichier ordinaire";
    default: return "c'est un périphérique, pas un fichier ordinaire";
    }
}

std::string LastReason()
{
    return FrenchReason(LastErrorAsErrno());
}

// The folder part of `path`, either separator ("." for a bare name).
std::string FolderOf(const std::string& path)
{
    const std::size_t separator = path.find_last_of("/\\:");
    if (separator == std::string::npos) return ".";
    if (separator == 0 || path[separator] == ':') return path.substr(0, separator + 1);
    return path.substr(0, separator);
}

UniqueHandle OpenExisting(const std::string& path, DWORD access)
{
    return UniqueHandle(::CreateFileW(WideFromUtf8(path).c_str(), access,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
}

} // namespace

std::string InputProblem(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(WideFromUtf8(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return kFolderText;
    const UniqueHandle file = OpenExisting(path, GENERIC_READ);
    if (!IsValid(file)) return LastReason();
    if (std::string kind = KindProblem(file.get()); !kind.empty()) return kind;
    char byte = 0;
    DWORD read = 0;
    return ::ReadFile(file.get(), &byte, 1, &read, nullptr) ? std::string{} : LastReason();
}

std::string OutputProblem(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(WideFromUtf8(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return kFolderText;
        const UniqueHandle file = OpenExisting(path, GENERIC_WRITE);
        if (!IsValid(file)) return LastReason();
        return KindProblem(file.get());
    }
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) return FrenchReason(ErrnoOfWin32Error(error));
    return FolderProblem(FolderOf(path));
}

std::string FolderProblem(const std::string& folder)
{
    const std::wstring wide = WideFromUtf8(folder);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return "dossier \"" + folder + "\" : " + LastReason();
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return "\"" + folder + "\" n'est pas un dossier";
    // Windows has no access(): the folder may be written when a file can be
    // made in it.
    std::wstring probe(MAX_PATH, L'\0');
    if (::GetTempFileNameW(wide.c_str(), L"qxr", 0, probe.data()) == 0)
        return "dossier \"" + folder + "\" : " + LastReason();
    ::DeleteFileW(probe.c_str());
    return {};
}

bool HasRoomFor(const std::string& path, unsigned long long bytes)
{
    ULARGE_INTEGER available{};
    if (!::GetDiskFreeSpaceExW(WideFromUtf8(path).c_str(), &available, nullptr, nullptr) &&
        !::GetDiskFreeSpaceExW(WideFromUtf8(FolderOf(path)).c_str(), &available, nullptr, nullptr))
        return true;
    return available.QuadPart >= bytes;
}

} // namespace qx::platform
