#pragma once

// The lh5 bit stream of a packed member, most significant bit first, read
// through the archive's read cache. Once the packed data is used up the
// stream goes on with zero bits, so that the last codes can be looked at 16
// bits at a time; a decoder that takes any of those bits has read past the
// data (Overrun), as one whose header claims more output than the data holds
// does. When the archive ends (or a read fails) while packed bytes are still
// owed, the stream is cut short: zeros follow and Error() tells why.

#include <cstdint>

#include "compress/platform/last_error.h"
#include "compress/read_cache.h"

namespace qx::compress {

class BitReader {
public:
    BitReader(ReadCache& cache, std::uint32_t packedSize)
        : m_cache(cache), m_packedSize(packedSize), m_packedLeft(packedSize)
    {
        Refill();
    }

    // The next 16 bits of the stream, the first in bit 15.
    std::uint32_t Peek16() const { return static_cast<std::uint32_t>(m_bits >> 48); }

    // Drops `n` bits (0 to 16).
    void Skip(unsigned n)
    {
        m_bits <<= n;
        m_count -= n;
        if (m_count < 16) Refill();
    }

    // The next `n` bits (0 to 16) as a number.
    std::uint32_t Get(unsigned n)
    {
        const std::uint32_t value = n == 0 ? 0 : static_cast<std::uint32_t>(m_bits >> (64 - n));
        Skip(n);
        return value;
    }

    // kErrorNone, or why the packed data ended early.
    ErrorCode Error() const { return m_error; }

    // True once a bit beyond the packed data has been taken.
    bool Overrun() const { return m_padding > m_count; }
    // Whole bytes of packed data not taken yet: a writer pads only the last
    // byte it writes, so after the last code none are left.
    std::uint64_t BytesLeft() const
    {
        const std::uint64_t taken = std::uint64_t{8} * (m_packedSize - m_packedLeft) + m_padding - m_count;
        const std::uint64_t total = std::uint64_t{8} * m_packedSize;
        return taken >= total ? 0 : (total - taken) / 8;
    }

private:
    // Tops up to at least 16 bits: eight bytes at once when the cache and
    // the packed data both hold them. The bytes beyond those counted are the
    // stream's next ones, so a later top-up ORs the same bits in again.
    void Refill()
    {
        if (m_packedLeft >= 8) {
            const auto held = m_cache.Held();
            if (held.size() >= 8) {
                std::uint64_t word = 0;
                for (int i = 0; i < 8; ++i) word = word << 8 | held[i];
                m_bits |= word >> m_count;
                const std::uint32_t take = (63 - m_count) / 8;
                m_cache.Consume(take);
                m_packedLeft -= take;
                m_count += 8 * take;
                return;
            }
        }
        RefillByBytes();
    }
    // Byte by byte near the end of the packed data or of the cache.
    void RefillByBytes();

    ReadCache& m_cache;
    std::uint32_t m_packedSize;
    std::uint32_t m_packedLeft;
    std::uint64_t m_bits = 0;  // upcoming bits, top-aligned
    unsigned m_count = 0;      // valid bits in m_bits
    std::uint64_t m_padding = 0; // zero bits put in after the packed data
    ErrorCode m_error = kErrorNone;
};

} // namespace qx::compress
