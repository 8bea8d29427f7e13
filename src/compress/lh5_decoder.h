#pragma once

// The lh5 decoder: static Huffman blocks over an 8192-byte dictionary. The
// caller's 8192-byte output buffer is the dictionary ring: every call but the
// last of a member fills it completely, so an output position modulo 8192 is
// its index in the buffer.

#include <cstdint>

#include "compress/bit_reader.h"
#include "compress/decode_tables.h"

namespace qx::compress {

inline constexpr std::uint32_t kDictionarySize = 8192;

class Lh5Decoder {
public:
    // `tables` must be zero-filled.
    Lh5Decoder(BitReader& bits, DecodeTables& tables) : m_bits(bits), m_t(tables) {}

    // Fills buffer[0 .. count - 1] (count at most 8192) with the next output
    // bytes. False when the stream is corrupt; the buffer is then undefined.
    bool DecodeBytes(std::uint32_t count, std::uint8_t* buffer);

private:
    bool StartBlock();
    // A code of one symbol (a length count of 0): the symbol follows in
    // `countBits`, and every bit pattern decodes to it without a bit spent.
    bool ReadSingleCode(int count, int countBits, std::uint8_t* lengths, std::uint16_t* table, int tableBits);
    bool ReadSmallLengths(int count, int countBits, int special);
    bool ReadSymbolLengths();
    // Walks the tree below a direct-table entry; `mask` is the stream bit of
    // the first step within Peek16. kTreeNodeCount when the walk is too long.
    int WalkTree(int node, int symbolCount, std::uint32_t mask) const;
    int DecodeSymbol();
    int DecodePosition();
    bool Copy(std::uint32_t& r, std::uint32_t count, std::uint8_t* buffer);
    // The bytes `period` (2 to 15) bytes behind, repeated over 32 bytes, for
    // a copy of `length` bytes.
    const std::uint8_t* PatternOf(const std::uint8_t* in, std::uint32_t period, std::uint32_t length);

    BitReader& m_bits;
    DecodeTables& m_t;
    std::uint16_t m_copyFrom = 0;
    std::int32_t m_copyLeft = 0;
    bool m_corrupt = false;
    // The pattern of the last periodic copy, 32 bytes from any offset below
    // its period: a flat area of an image repeats it copy after copy, each
    // copy starting where the one before left the repeat.
    std::uint8_t m_pattern[48] = {};
    std::uint32_t m_patternPeriod = 0; // 0: none yet
    std::uint32_t m_patternNext = 0;   // where the next copy of the area starts in it
};

} // namespace qx::compress
