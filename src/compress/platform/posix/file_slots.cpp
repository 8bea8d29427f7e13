#include "compress/platform/system_file.h"

#include <cerrno>
#include <fcntl.h>

#include "compress/platform/last_error.h"
#include "compress/platform/posix/file_ops.h"
#include "compress/platform/slot_table.h"

namespace qx::compress {
namespace {

int OpenFlagsToPosix(OpenFlags flags)
{
    int posix = (flags & kOpenRead) && (flags & kOpenWrite) ? O_RDWR : (flags & kOpenWrite) ? O_WRONLY : O_RDONLY;
    if (!(flags & kOpenExisting)) posix |= O_CREAT | O_TRUNC;
    return posix;
}

int WhenceOf(SeekOrigin origin)
{
    switch (origin) {
    case SeekOrigin::Current: return SEEK_CUR;
    case SeekOrigin::End: return SEEK_END;
    default: return SEEK_SET;
    }
}

bool FailFromErrno()
{
    SetLastFileErrorFromErrno();
    return false;
}

} // namespace

void CloseSystemHandle(int handle) { CurrentFileOps().Close(handle); }

bool OpenSystemFile(const char* path, OpenFlags flags, int& handle)
{
    handle = CurrentFileOps().Open(path, OpenFlagsToPosix(flags), 0666);
    return handle >= 0 || FailFromErrno();
}

bool ReadSystemFile(int handle, std::uint8_t* out, std::uint32_t n, std::uint32_t& total)
{
    while (total < n) {
        const ssize_t got = CurrentFileOps().Read(handle, out + total, n - total);
        if (got < 0) {
            if (errno == EINTR) continue;
            // Bytes already read are a successful read, as one system read
            // would report them; the failure comes on the next call.
            return total != 0 || FailFromErrno();
        }
        if (got == 0) break;
        total += static_cast<std::uint32_t>(got);
    }
    return true;
}

// Continues after partial writes; a write that makes no progress without an
// error is a write fault.
bool WriteSystemFile(int handle, const std::uint8_t* data, std::uint32_t n)
{
    while (n > 0) {
        const ssize_t written = CurrentFileOps().Write(handle, data, n);
        if (written < 0) {
            if (errno == EINTR) continue;
            return FailFromErrno();
        }
        if (written == 0) return FailWith(kErrorWriteFault);
        data += written;
        n -= static_cast<std::uint32_t>(written);
    }
    return true;
}

bool SeekSystemFile(int handle, std::int32_t distance, SeekOrigin origin, std::uint32_t& position)
{
    const off_t moved = CurrentFileOps().Seek(handle, distance, WhenceOf(origin));
    if (moved < 0) return FailWith(errno == EINVAL ? kErrorNegativeSeek : ErrorFromErrno(errno));
    position = static_cast<std::uint32_t>(moved);
    return true;
}

bool CloseSystemFile(int handle)
{
    return CurrentFileOps().Close(handle) == 0 || FailFromErrno();
}

bool TruncateSlot(FileSlot slot, std::uint32_t position)
{
    const int handle = SlotHandle(slot);
    if (handle == kNoSystemHandle) return FailWith(kErrorInvalidHandle);
    if (CurrentFileOps().Seek(handle, static_cast<off_t>(position), SEEK_SET) < 0) return FailFromErrno();
    if (CurrentFileOps().Truncate(handle, static_cast<off_t>(position)) != 0) return FailFromErrno();
    SetLastFileError(kErrorNone);
    return true;
}

bool DeleteFileByName(const char* path)
{
    if (CurrentFileOps().Remove(path) != 0) return FailFromErrno();
    SetLastFileError(kErrorNone);
    return true;
}

} // namespace qx::compress
