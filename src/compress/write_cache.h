#pragma once

// The archive's write cache: data bytes of the bit writer gathered into one
// buffer of 16000 bytes before they go to the file slot. The buffer lives in
// the cache itself (the job that holds it is one zero-filled block), so
// attaching cannot fail.

#include <cstdint>

#include "compress/platform/file_slots.h"

namespace qx::compress {

class WriteCache {
public:
    static constexpr std::uint32_t kCapacity = 16000;
    // Room the buffer is declared with; at most kCapacity bytes are used.
    static constexpr std::uint32_t kBufferSize = 16100;

    void Attach(FileSlot slot)
    {
        m_slot = slot;
        m_fill = 0;
    }

    // Appends one byte; a full buffer is written out first. False when
    // that write failed.
    bool Put(std::uint8_t byte)
    {
        if (m_fill + 1 <= kCapacity) {
            m_buffer[m_fill++] = byte;
            return true;
        }
        return PutAfterWrite(byte);
    }

    // Detaches and writes what is held. False when the write failed.
    bool Flush();

private:
    bool PutAfterWrite(std::uint8_t byte);

    // Zero-filled in a new job: a slot of 0 is no slot in use.
    FileSlot m_slot;
    std::uint32_t m_fill;
    std::uint8_t m_buffer[kBufferSize];
};

} // namespace qx::compress
