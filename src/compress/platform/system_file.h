#pragma once

// What the file slots ask of the system, one realisation each in posix/ and
// win32/: the slot front (file_slots.cpp) keeps the table, the checks and the
// last error of a success; these calls set the last error when they fail.
// The POSIX plain handles (handle_file.h) use them too.

#include "compress/platform/file_slots.h"
#include "compress/platform/last_error.h"

#include <cstdint>

namespace qx::compress {

// Opens `path` as OpenSlot's flags ask; false when it cannot be opened.
bool OpenSystemFile(const char* path, OpenFlags flags, int& handle);

// Reads up to `n` bytes into `out`, as many system reads as that takes;
// `total` gets the number read. False when the read failed.
bool ReadSystemFile(int handle, std::uint8_t* out, std::uint32_t n, std::uint32_t& total);

// Writes all of one piece of `n` bytes; a short write is a failure.
bool WriteSystemFile(int handle, const std::uint8_t* data, std::uint32_t n);

// Moves the position by `distance` from `origin`, the new one to `position`.
bool SeekSystemFile(int handle, std::int32_t distance, SeekOrigin origin, std::uint32_t& position);

// Closes the handle; false when the system reports a failed close.
bool CloseSystemFile(int handle);

// The last error after a failure that the slot front reports itself.
inline bool FailWith(ErrorCode code)
{
    SetLastFileError(code);
    return false;
}

} // namespace qx::compress
