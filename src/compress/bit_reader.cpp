#include "compress/bit_reader.h"

#include <algorithm>

namespace qx::compress {

void BitReader::RefillByBytes()
{
    while (m_count <= 56) {
        if (m_packedLeft == 0) {
            // Past the packed data: zero bits, which m_bits already holds.
            m_padding += 64 - m_count;
            m_count = 64;
            return;
        }
        const auto held = m_cache.Held();
        if (held.empty()) {
            m_error = m_cache.Failed() ? m_cache.Error() : kErrorHandleEof;
            m_packedLeft = 0;
            continue;
        }
        const std::uint32_t room = (64 - m_count) / 8;
        const std::uint32_t take = std::min({room, m_packedLeft, static_cast<std::uint32_t>(held.size())});
        for (std::uint32_t i = 0; i < take; ++i) {
            m_bits |= std::uint64_t{held[i]} << (56 - m_count);
            m_count += 8;
        }
        m_cache.Consume(take);
        m_packedLeft -= take;
    }
}

} // namespace qx::compress
