#include "platform/win32/system/win32_files.h"

#include "platform/win32/system/wide_text.h"
#include "platform/win32/system/win32_handles.h"
#include "platform/win32/system/win32_whole_files.h"

#include <limits>

namespace qx::platform {

namespace {

namespace fs = std::filesystem;

// ReadFile and WriteFile take at most this many bytes a call.
std::size_t ChunkOf(std::size_t left)
{
    return std::min<std::size_t>(left, std::numeric_limits<DWORD>::max());
}

class Win32ReadableFile final : public ReadableFile {
public:
    explicit Win32ReadableFile(UniqueHandle file) : m_file(std::move(file)) {}

    std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) override
    {
        std::size_t total = 0;
        while (total < into.size()) {
            const std::uint64_t at = offset + total;
            OVERLAPPED position{};
            position.Offset = static_cast<DWORD>(at);
            position.OffsetHigh = static_cast<DWORD>(at >> 32);
            DWORD read = 0;
            if (!::ReadFile(m_file.get(), into.data() + total, static_cast<DWORD>(ChunkOf(into.size() - total)), &read,
                            &position) ||
                read == 0)
                break;
            total += read;
        }
        return total;
    }

private:
    UniqueHandle m_file;
};

std::size_t WriteToHandle(HANDLE file, std::span<const std::uint8_t> bytes)
{
    std::size_t total = 0;
    while (total < bytes.size()) {
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data() + total, static_cast<DWORD>(ChunkOf(bytes.size() - total)), &written,
                         nullptr) ||
            written == 0)
            break;
        total += written;
    }
    return total;
}

class Win32OutputFile final : public OutputFile {
public:
    explicit Win32OutputFile(UniqueHandle file) : m_file(std::move(file)) {}

    std::size_t Write(std::span<const std::uint8_t> bytes) override { return WriteToHandle(m_file.get(), bytes); }

    bool Close() override
    {
        if (!m_file) return false;
        const bool flushed = ::FlushFileBuffers(m_file.get()) != 0;
        const bool closed = ::CloseHandle(m_file.release()) != 0;
        return flushed && closed;
    }

private:
    UniqueHandle m_file;
};

// A file written beside its name and moved over it by Close. MoveFileExW
// replaces the entry at the name, as rename() does: a link there is replaced,
// not followed, and another name of a hard-linked file keeps its contents.
class Win32WholeOutputFile final : public OutputFile {
public:
    Win32WholeOutputFile(UniqueHandle file, std::wstring beside, std::wstring path)
        : m_file(std::move(file)), m_beside(std::move(beside)), m_path(std::move(path))
    {
    }
    ~Win32WholeOutputFile() override
    {
        if (!m_file) return;
        m_file.reset();
        ::DeleteFileW(m_beside.c_str());
    }
    Win32WholeOutputFile(const Win32WholeOutputFile&) = delete;
    Win32WholeOutputFile& operator=(const Win32WholeOutputFile&) = delete;

    std::size_t Write(std::span<const std::uint8_t> bytes) override
    {
        return m_file ? WriteToHandle(m_file.get(), bytes) : 0;
    }

    bool Close() override
    {
        if (!m_file) return false;
        bool placed = ::FlushFileBuffers(m_file.get()) != 0;
        placed = ::CloseHandle(m_file.release()) != 0 && placed;
        placed = placed && ::MoveFileExW(m_beside.c_str(), m_path.c_str(),
                                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        if (!placed) {
            const DWORD reason = ::GetLastError();
            ::DeleteFileW(m_beside.c_str());
            ::SetLastError(reason);
        }
        return placed;
    }

private:
    UniqueHandle m_file;
    std::wstring m_beside;
    std::wstring m_path;
};

// A new file beside `path` (in its folder, a dotted name of its own); null
// when none can be made.
std::unique_ptr<OutputFile> OpenBeside(const std::string& path)
{
    std::wstring wide = WideFromUtf8(path);
    const std::size_t separator = wide.find_last_of(L"\\/:");
    const std::wstring folder = separator == std::wstring::npos ? std::wstring() : wide.substr(0, separator + 1);
    const std::wstring name = wide.substr(folder.size()).substr(0, 200);
    const unsigned long long ticks = ::GetTickCount64();
    for (unsigned i = 0; i < 100; ++i) {
        std::wstring beside = folder + L"." + name + L"." + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                              std::to_wstring(ticks + i) + L".tmp";
        UniqueHandle file(::CreateFileW(beside.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
        if (IsValid(file))
            return std::make_unique<Win32WholeOutputFile>(std::move(file), std::move(beside), std::move(wide));
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return nullptr;
    }
    return nullptr;
}

// GetTempFileNameW writes at most MAX_PATH characters.
constexpr DWORD kTempNameLength = MAX_PATH;

fs::path PathOf(const std::string& utf8)
{
    return fs::path(WideFromUtf8(utf8));
}

} // namespace

std::unique_ptr<ReadableFile> Win32Files::OpenRead(const std::string& path)
{
    UniqueHandle file(::CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!IsValid(file) || ::GetFileType(file.get()) != FILE_TYPE_DISK) return nullptr;
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(file.get(), &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return nullptr;
    return std::make_unique<Win32ReadableFile>(std::move(file));
}

FileContents Win32Files::ReadWhole(const std::string& path, std::size_t maxSize)
{
    return ReadWholeFile(FileToRead(m_folders, PathOf(path)), maxSize);
}

std::vector<std::string> Win32Files::FindFiles(const std::string& pattern)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW entry{};
    const UniqueFind search(::FindFirstFileW(WideFromUtf8(pattern).c_str(), &entry));
    if (search.get() == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring_view name = entry.cFileName;
        if (name != L"." && name != L"..") names.push_back(Utf8FromWide(name));
    } while (::FindNextFileW(search.get(), &entry));
    return names;
}

std::unique_ptr<OutputFile> Win32Files::Open(const std::string& path, OpenMode mode)
{
    if (mode == OpenMode::Whole) return OpenBeside(path);
    const bool append = mode == OpenMode::Append;
    UniqueHandle file(::CreateFileW(WideFromUtf8(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    append ? OPEN_ALWAYS : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!IsValid(file) || ::GetFileType(file.get()) != FILE_TYPE_DISK) return nullptr;
    if (append && !::SetFilePointerEx(file.get(), LARGE_INTEGER{}, nullptr, FILE_END)) return nullptr;
    return std::make_unique<Win32OutputFile>(std::move(file));
}

bool Win32Files::UpdateWhole(const std::string& path, std::size_t maxSize, const FileChange& change)
{
    return UpdateAsTheEnvironmentSees(m_folders, PathOf(path), maxSize, change);
}

std::optional<std::string> Win32Files::CreateTempFile(const std::string& directory, const std::string& prefix)
{
    std::wstring name(kTempNameLength, L'\0');
    if (::GetTempFileNameW(WideFromUtf8(directory).c_str(), WideFromUtf8(prefix).c_str(), 0, name.data()) == 0)
        return std::nullopt;
    name.resize(name.find(L'\0'));
    return Utf8FromWide(name);
}

bool Win32Files::Remove(const std::string& path)
{
    return ::DeleteFileW(WideFromUtf8(path).c_str()) != 0;
}

std::optional<std::string> Win32Files::ShortPath(const std::string& path)
{
    const std::wstring longPath = WideFromUtf8(path);
    const DWORD needed = ::GetShortPathNameW(longPath.c_str(), nullptr, 0);
    if (needed == 0) return std::nullopt;
    std::wstring shortPath(needed, L'\0');
    const DWORD length = ::GetShortPathNameW(longPath.c_str(), shortPath.data(), needed);
    if (length == 0 || length >= needed) return std::nullopt;
    shortPath.resize(length);
    return Utf8FromWide(shortPath);
}

Files& LocalFiles()
{
    static Win32Files files(ThisUsersVirtualStore());
    return files;
}

} // namespace qx::platform
