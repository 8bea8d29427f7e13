#include "platform/win32/win32_file_store.h"

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_handles.h"

#include <limits>

namespace qx::platform {

namespace {

class Win32OutputFile final : public OutputFile {
public:
    explicit Win32OutputFile(UniqueHandle file) : m_file(std::move(file)) {}

    std::size_t Write(std::span<const std::uint8_t> bytes) override
    {
        std::size_t total = 0;
        while (total < bytes.size()) {
            const DWORD asked =
                static_cast<DWORD>(std::min<std::size_t>(bytes.size() - total, std::numeric_limits<DWORD>::max()));
            DWORD written = 0;
            if (!::WriteFile(m_file.get(), bytes.data() + total, asked, &written, nullptr) || written == 0) break;
            total += written;
        }
        return total;
    }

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

// GetTempFileNameW and GetShortPathNameW take at most MAX_PATH characters
// unless the path is a long one ("\\?\").
constexpr DWORD kTempNameLength = MAX_PATH;

} // namespace

std::unique_ptr<OutputFile> Win32FileStore::Open(const std::string& path, OpenMode mode)
{
    const bool append = mode == OpenMode::Append;
    UniqueHandle file(::CreateFileW(WideFromUtf8(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    append ? OPEN_ALWAYS : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!IsValid(file) || ::GetFileType(file.get()) != FILE_TYPE_DISK) return nullptr;
    if (append && !::SetFilePointerEx(file.get(), LARGE_INTEGER{}, nullptr, FILE_END)) return nullptr;
    return std::make_unique<Win32OutputFile>(std::move(file));
}

std::optional<std::string> Win32FileStore::CreateTempFile(const std::string& directory, const std::string& prefix)
{
    std::wstring name(kTempNameLength, L'\0');
    if (::GetTempFileNameW(WideFromUtf8(directory).c_str(), WideFromUtf8(prefix).c_str(), 0, name.data()) == 0)
        return std::nullopt;
    name.resize(name.find(L'\0'));
    return Utf8FromWide(name);
}

bool Win32FileStore::Remove(const std::string& path)
{
    return ::DeleteFileW(WideFromUtf8(path).c_str()) != 0;
}

std::optional<std::string> Win32FileStore::ShortPath(const std::string& path)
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

} // namespace qx::platform
