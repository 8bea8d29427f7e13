#pragma once

// The extractor's write cache: output bytes gathered into one buffer before
// they go to the file. Writes to any other handle go straight to the file. A
// write that writes fewer bytes than asked fails.
//
// The buffer holds 64 KiB (eight of the decoder's 8192-byte pieces) rather
// than the historical 16000 bytes: the file gets the same bytes, and any
// failed write still discards the whole output, but in a quarter of the
// system calls, which cost more than the decoding of a screenshot's data.

#include <cstdint>

#include "compress/handle_buffer.h"
#include "compress/platform/handle_file.h"

namespace qx::compress {

class OutputCache {
public:
    static constexpr std::uint32_t kCapacity = 65536;

    // False when the buffer cannot be allocated.
    bool Attach(FileHandle handle);
    bool Write(FileHandle handle, const void* data, std::uint32_t n);
    // Detaches, writes what is held and frees the buffer.
    bool Flush();

private:
    HandleBuffer m_buffer;
    std::uint32_t m_fill = 0;
};

} // namespace qx::compress
