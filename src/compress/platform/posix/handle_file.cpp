#include "compress/platform/handle_file.h"

#include "compress/platform/last_error.h"
#include "compress/platform/system_file.h"

// On POSIX a plain handle is the same descriptor a slot holds: it is opened,
// read, written and closed by the slots' own system calls.
namespace qx::compress {
namespace {

FileHandle OpenWith(const char* path, OpenFlags flags)
{
    int handle = kBadHandle;
    if (!OpenSystemFile(path, flags, handle)) return kBadHandle;
    SetLastFileError(kErrorNone);
    return handle;
}

} // namespace

FileHandle OpenHandle(const char* path, HandleAccess access)
{
    const OpenFlags way = access == HandleAccess::Read ? kOpenRead : kOpenWrite;
    return OpenWith(path, static_cast<OpenFlags>(way | kOpenExisting));
}

FileHandle CreateHandle(const char* path) { return OpenWith(path, kOpenWrite); }

std::optional<std::uint32_t> ReadHandle(FileHandle handle, void* buffer, std::uint32_t n)
{
    std::uint32_t total = 0;
    if (!ReadSystemFile(handle, static_cast<std::uint8_t*>(buffer), n, total)) return std::nullopt;
    return total;
}

bool WriteHandle(FileHandle handle, const void* buffer, std::uint32_t n)
{
    return WriteSystemFile(handle, static_cast<const std::uint8_t*>(buffer), n);
}

bool CloseHandle(FileHandle handle) { return CloseSystemFile(handle); }

} // namespace qx::compress
