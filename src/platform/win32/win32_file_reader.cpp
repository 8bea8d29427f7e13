#include "platform/win32/win32_file_reader.h"

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_handles.h"

#include <limits>

namespace qx::platform {

namespace {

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
            const DWORD asked =
                static_cast<DWORD>(std::min<std::size_t>(into.size() - total, std::numeric_limits<DWORD>::max()));
            DWORD read = 0;
            if (!::ReadFile(m_file.get(), into.data() + total, asked, &read, &position) || read == 0) break;
            total += read;
        }
        return total;
    }

private:
    UniqueHandle m_file;
};

bool IsDirectory(const WIN32_FIND_DATAW& entry)
{
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

std::unique_ptr<ReadableFile> Win32FileReader::OpenRead(const std::string& path)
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

std::vector<std::string> Win32FileReader::FindFiles(const std::string& pattern)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW entry{};
    const UniqueFind search(::FindFirstFileW(WideFromUtf8(pattern).c_str(), &entry));
    if (search.get() == INVALID_HANDLE_VALUE) return names;
    do {
        if (!IsDirectory(entry)) names.push_back(Utf8FromWide(entry.cFileName));
    } while (::FindNextFileW(search.get(), &entry));
    return names;
}

} // namespace qx::platform
