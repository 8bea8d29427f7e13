#include "compress/output_cache.h"

#include <cstring>

namespace qx::compress {

bool OutputCache::Attach(FileHandle handle)
{
    m_buffer = AllocBlockArray<std::uint8_t>(kCapacity);
    if (!m_buffer) return false;
    m_handle = handle;
    m_fill = 0;
    return true;
}

bool OutputCache::Write(FileHandle handle, const void* data, std::uint32_t n)
{
    if (handle != m_handle || !m_buffer) return WriteHandle(handle, data, n);
    if (m_fill + n <= kCapacity) {
        std::memcpy(m_buffer.get() + m_fill, data, n);
        m_fill += n;
        return true;
    }
    const bool held = WriteHandle(m_handle, m_buffer.get(), m_fill);
    m_fill = 0;
    if (n > kCapacity) return WriteHandle(m_handle, data, n) && held;
    std::memcpy(m_buffer.get(), data, n);
    m_fill = n;
    return held;
}

bool OutputCache::Flush()
{
    const FileHandle handle = m_handle;
    m_handle = kBadHandle;
    const bool written = !m_buffer || WriteHandle(handle, m_buffer.get(), m_fill);
    m_buffer.reset();
    m_fill = 0;
    return written;
}

} // namespace qx::compress
