#include "compress/write_cache.h"

namespace qx::compress {

bool WriteCache::PutAfterWrite(std::uint8_t byte)
{
    const bool written = WriteSlot(m_slot, m_buffer, m_fill);
    m_buffer[0] = byte;
    m_fill = 1;
    return written;
}

bool WriteCache::Flush()
{
    const FileSlot slot = m_slot;
    m_slot = kNoSlot;
    const bool written = WriteSlot(slot, m_buffer, m_fill);
    m_fill = 0;
    return written;
}

} // namespace qx::compress
