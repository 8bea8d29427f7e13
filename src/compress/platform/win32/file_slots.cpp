#include "compress/platform/system_file.h"

#include "compress/platform/last_error.h"
#include "compress/platform/slot_table.h"
#include "compress/platform/win32/windows_api.h"

namespace qx::compress {
namespace {

using win32::FailFromSystem;
using win32::ToHandle;

DWORD AccessOf(OpenFlags flags)
{
    return ((flags & kOpenRead) ? GENERIC_READ : 0) | ((flags & kOpenWrite) ? GENERIC_WRITE : 0);
}

DWORD SharingOf(OpenFlags flags)
{
    return ((flags & kShareRead) ? FILE_SHARE_READ : 0) | ((flags & kShareWrite) ? FILE_SHARE_WRITE : 0);
}

DWORD MethodOf(SeekOrigin origin)
{
    switch (origin) {
    case SeekOrigin::Current: return FILE_CURRENT;
    case SeekOrigin::End: return FILE_END;
    default: return FILE_BEGIN;
    }
}

bool WaitsForMore(DWORD error) { return error == ERROR_IO_PENDING || error == ERROR_SIGNAL_PENDING; }

} // namespace

void CloseSystemHandle(int handle) { ::CloseHandle(ToHandle(handle)); }

// Regular files only: a device or pipe is closed again at once.
bool OpenSystemFile(const char* path, OpenFlags flags, int& handle)
{
    const win32::CriticalErrorBoxesOff quiet;
    const HANDLE opened = CreateFileA(path, AccessOf(flags), SharingOf(flags), nullptr,
                                      (flags & kOpenExisting) ? OPEN_EXISTING : CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_RANDOM_ACCESS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return FailFromSystem();
    if (!win32::IsRegularFile(opened)) {
        ::CloseHandle(opened);
        return false;
    }
    handle = win32::FromHandle(opened);
    return true;
}

bool ReadSystemFile(int handle, std::uint8_t* out, std::uint32_t n, std::uint32_t& total)
{
    for (;;) {
        DWORD got = 0;
        const BOOL read = ReadFile(ToHandle(handle), out + total, n - total, &got, nullptr);
        total += got;
        if (read) return true;
        if (!WaitsForMore(GetLastError()) || total >= n) return FailFromSystem();
    }
}

// One WriteFile that must write all of its bytes.
bool WriteSystemFile(int handle, const std::uint8_t* data, std::uint32_t n)
{
    DWORD written = 0;
    if (!WriteFile(ToHandle(handle), data, n, &written, nullptr)) return FailFromSystem();
    return written == n || FailWith(kErrorWriteFault);
}

bool SeekSystemFile(int handle, std::int32_t distance, SeekOrigin origin, std::uint32_t& position)
{
    position = SetFilePointer(ToHandle(handle), distance, nullptr, MethodOf(origin));
    return position != INVALID_SET_FILE_POINTER || FailFromSystem();
}

bool CloseSystemFile(int handle)
{
    if (::CloseHandle(ToHandle(handle))) return true;
    SetLastFileError(GetLastError());
    return false;
}

bool TruncateSlot(FileSlot slot, std::uint32_t position)
{
    if (position > static_cast<std::uint32_t>(INT32_MAX)) return FailWith(kErrorInvalidParameter);
    if (!SeekSlot(slot, static_cast<std::int32_t>(position), SeekOrigin::Begin, nullptr)) return false;
    if (!SetEndOfFile(ToHandle(SlotHandle(slot)))) return FailFromSystem();
    SetLastFileError(kErrorNone);
    return true;
}

bool DeleteFileByName(const char* path)
{
    const win32::CriticalErrorBoxesOff quiet;
    if (!DeleteFileA(path)) return FailFromSystem();
    SetLastFileError(kErrorNone);
    return true;
}

} // namespace qx::compress
