#include "compress/output_cache.h"

#include <cstring>

namespace qx::compress {

bool OutputCache::Attach(FileHandle handle)
{
    if (!m_buffer.Attach(handle, kCapacity)) return false;
    m_fill = 0;
    return true;
}

bool OutputCache::Write(FileHandle handle, const void* data, std::uint32_t n)
{
    if (!m_buffer.Serves(handle)) return WriteHandle(handle, data, n);
    if (m_fill + n <= kCapacity) {
        std::memcpy(m_buffer.Bytes() + m_fill, data, n);
        m_fill += n;
        return true;
    }
    const bool held = WriteHandle(m_buffer.Handle(), m_buffer.Bytes(), m_fill);
    m_fill = 0;
    if (n > kCapacity) return WriteHandle(m_buffer.Handle(), data, n) && held;
    std::memcpy(m_buffer.Bytes(), data, n);
    m_fill = n;
    return held;
}

bool OutputCache::Flush()
{
    const bool written = !m_buffer.HasBlock() || WriteHandle(m_buffer.Handle(), m_buffer.Bytes(), m_fill);
    m_buffer.Detach();
    m_fill = 0;
    return written;
}

} // namespace qx::compress
