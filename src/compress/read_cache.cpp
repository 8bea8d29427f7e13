#include "compress/read_cache.h"

#include <algorithm>
#include <cstring>

namespace qx::compress {

bool ReadCache::Attach(FileHandle handle)
{
    if (!m_buffer.Attach(handle, kCapacity)) return false;
    m_held = 0;
    m_error = kErrorNone;
    return true;
}

void ReadCache::Detach()
{
    m_buffer.Detach();
    m_held = 0;
}

std::uint32_t ReadCache::ReadFile(FileHandle handle, std::uint8_t* destination, std::uint32_t n)
{
    if (const auto got = ReadHandle(handle, destination, n)) return *got;
    m_error = LastFileError() != kErrorNone ? LastFileError() : kErrorReadFault;
    return 0;
}

std::uint32_t ReadCache::Read(FileHandle handle, void* destination, std::uint32_t n)
{
    auto* out = static_cast<std::uint8_t*>(destination);
    if (!m_buffer.Serves(handle)) return ReadFile(handle, out, n);
    if (m_held >= n) {
        std::memcpy(out, Next(), n);
        m_held -= n;
        return n;
    }
    const std::uint32_t copied = m_held;
    std::memcpy(out, Next(), copied);
    m_held = 0;
    const std::uint32_t wanted = n - copied;
    if (wanted >= kCapacity) return copied + ReadFile(handle, out + copied, wanted);
    const std::uint32_t got = ReadFile(handle, m_buffer.Bytes(), kCapacity);
    std::memmove(m_buffer.Bytes() + kCapacity - got, m_buffer.Bytes(), got);
    const std::uint32_t given = std::min(wanted, got);
    std::memcpy(out + copied, m_buffer.Bytes() + kCapacity - got, given);
    m_held = got - given;
    return copied + given;
}

void ReadCache::Refill()
{
    if (!m_buffer.HasBlock()) return;
    const std::uint32_t got = ReadFile(m_buffer.Handle(), m_buffer.Bytes(), kCapacity);
    std::memmove(m_buffer.Bytes() + kCapacity - got, m_buffer.Bytes(), got);
    m_held = got;
}

} // namespace qx::compress
