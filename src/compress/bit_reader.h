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
        : cache_(cache), packedSize_(packedSize), packedLeft_(packedSize)
    {
        Refill();
    }

    // The next 16 bits of the stream, the first in bit 15.
    std::uint32_t Peek16() const { return static_cast<std::uint32_t>(bits_ >> 48); }

    // Drops `n` bits (0 to 16).
    void Skip(unsigned n)
    {
        bits_ <<= n;
        count_ -= n;
        if (count_ < 16) Refill();
    }

    // The next `n` bits (0 to 16) as a number.
    std::uint32_t Get(unsigned n)
    {
        const std::uint32_t value = n == 0 ? 0 : static_cast<std::uint32_t>(bits_ >> (64 - n));
        Skip(n);
        return value;
    }

    // kErrorNone, or why the packed data ended early.
    ErrorCode Error() const { return error_; }

    // True once a bit beyond the packed data has been taken.
    bool Overrun() const { return padding_ > count_; }
    // Whole bytes of packed data not taken yet: a writer pads only the last
    // byte it writes, so after the last code none are left.
    std::uint64_t BytesLeft() const
    {
        const std::uint64_t taken = std::uint64_t{8} * (packedSize_ - packedLeft_) + padding_ - count_;
        const std::uint64_t total = std::uint64_t{8} * packedSize_;
        return taken >= total ? 0 : (total - taken) / 8;
    }

private:
    // Tops up to at least 16 bits: eight bytes at once when the cache and
    // the packed data both hold them. The bytes beyond those counted are the
    // stream's next ones, so a later top-up ORs the same bits in again.
    void Refill()
    {
        if (packedLeft_ >= 8) {
            const auto held = cache_.Held();
            if (held.size() >= 8) {
                std::uint64_t word = 0;
                for (int i = 0; i < 8; ++i) word = word << 8 | held[i];
                bits_ |= word >> count_;
                const std::uint32_t take = (63 - count_) / 8;
                cache_.Consume(take);
                packedLeft_ -= take;
                count_ += 8 * take;
                return;
            }
        }
        RefillByBytes();
    }
    // Byte by byte near the end of the packed data or of the cache.
    void RefillByBytes();

    ReadCache& cache_;
    std::uint32_t packedSize_;
    std::uint32_t packedLeft_;
    std::uint64_t bits_ = 0;  // upcoming bits, top-aligned
    unsigned count_ = 0;      // valid bits in bits_
    std::uint64_t padding_ = 0; // zero bits put in after the packed data
    ErrorCode error_ = kErrorNone;
};

} // namespace qx::compress
