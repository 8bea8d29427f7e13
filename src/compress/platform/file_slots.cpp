#include "compress/platform/file_slots.h"

#include <algorithm>

#include "compress/platform/file_beside.h"
#include "compress/platform/last_error.h"
#include "compress/platform/slot_table.h"
#include "compress/platform/system_file.h"

namespace qx::compress {
namespace {

constexpr std::uint32_t kWritePiece = 4096;

void Succeed() { SetLastFileError(kErrorNone); }

// Gives the system file that `open` makes a slot. When none is free the file
// is closed again and `undo` removes whatever else the open left behind.
template <class Open, class Undo>
bool OpenIntoSlot(FileSlot& slot, Open&& open, Undo&& undo)
{
    slot = kNoSlot;
    if (!SlotTableExists()) return FailWith(kErrorInvalidHandle);
    int handle = kNoSystemHandle;
    if (!open(handle)) return false;
    slot = TakeFreeSlot(handle);
    if (slot == kNoSlot) {
        CloseSystemHandle(handle);
        undo();
        return FailWith(kErrorTooManyOpenFiles);
    }
    Succeed();
    return true;
}

} // namespace

bool OpenSlot(const char* path, OpenFlags flags, FileSlot& slot)
{
    return OpenIntoSlot(slot, [&](int& handle) { return OpenSystemFile(path, flags, handle); }, [] {});
}

bool OpenSlotBeside(const char* finalPath, FileSlot& slot, std::string& besidePath)
{
    return OpenIntoSlot(slot, [&](int& handle) { return CreateBeside(finalPath, handle, besidePath); },
                        [&] { DeleteFileByName(besidePath.c_str()); });
}

bool PutSlotInPlace(FileSlot slot, const std::string& besidePath, const char* finalPath)
{
    const int handle = SlotHandle(slot);
    if (handle == kNoSystemHandle) return FailWith(kErrorInvalidHandle);
    GiveBackSlot(slot);
    return PutInPlace(handle, besidePath, finalPath);
}

bool ReadSlot(FileSlot slot, void* buffer, std::uint32_t n, std::uint32_t* count)
{
    Succeed();
    const int handle = SlotHandle(slot);
    std::uint32_t total = 0;
    const bool ok = handle == kNoSystemHandle ? FailWith(kErrorInvalidHandle)
                                              : ReadSystemFile(handle, static_cast<std::uint8_t*>(buffer), n, total);
    if (count != nullptr) *count = total;
    return ok && (count != nullptr || total == n);
}

bool WriteSlot(FileSlot slot, const void* buffer, std::uint32_t n)
{
    const int handle = SlotHandle(slot);
    if (handle == kNoSystemHandle) return FailWith(kErrorInvalidHandle);
    if (buffer == nullptr) return FailWith(kErrorInvalidParameter);
    const auto* data = static_cast<const std::uint8_t*>(buffer);
    while (n > 0) {
        const std::uint32_t piece = std::min(n, kWritePiece);
        if (!WriteSystemFile(handle, data, piece)) return false;
        data += piece;
        n -= piece;
    }
    Succeed();
    return true;
}

bool SeekSlot(FileSlot slot, std::int32_t distance, SeekOrigin origin, std::uint32_t* newPosition)
{
    if (origin != SeekOrigin::Begin && origin != SeekOrigin::Current && origin != SeekOrigin::End)
        return FailWith(kErrorInvalidParameter);
    const int handle = SlotHandle(slot);
    if (handle == kNoSystemHandle) return FailWith(kErrorInvalidHandle);
    std::uint32_t position = 0;
    if (!SeekSystemFile(handle, distance, origin, position)) return false;
    if (newPosition != nullptr) *newPosition = position;
    Succeed();
    return true;
}

bool CloseSlot(FileSlot slot)
{
    const int handle = SlotHandle(slot);
    if (handle == kNoSystemHandle) return FailWith(kErrorInvalidHandle);
    const bool closed = CloseSystemFile(handle);
    GiveBackSlot(slot);
    if (closed) Succeed();
    return closed;
}

} // namespace qx::compress
