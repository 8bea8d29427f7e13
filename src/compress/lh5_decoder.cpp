#include "compress/lh5_decoder.h"

#include <algorithm>
#include <cstring>

namespace qx::compress {
namespace {

constexpr std::uint32_t kRingMask = kDictionarySize - 1;
constexpr int kFirstMatchSymbol = 256;
constexpr int kMatchLengthOffset = 253; // symbol = match length + 253
constexpr int kLengthSymbolBits = 5;
constexpr int kClassBits = 4;
constexpr int kSymbolCountBits = 9;
constexpr int kShortZeroRunBits = 4; // code-length symbol 1: 3 to 18 zeros
constexpr int kLongZeroRunBits = 9;  // code-length symbol 2: 20 or more zeros
constexpr int kSkippedLengthsBits = 2;
constexpr int kSpecialIndex = 3;     // after 3 code-length lengths, a count of zeros
constexpr int kNoSpecial = -1;

// Copies N bytes through a register: all are read before any is written.
template <std::size_t N>
inline void CopyThrough(std::uint8_t* out, const std::uint8_t* in)
{
    std::uint8_t word[N];
    std::memcpy(word, in, N);
    std::memcpy(out, word, N);
}

// Copies `length` bytes whose source starts 16 or more bytes before `out`,
// or at or after the end of the copy: in pieces of 16 (the last one
// overlapping the one before it), never a byte beyond the copy, which the
// ring still needs.
inline void CopyApart(std::uint8_t* out, const std::uint8_t* in, std::uint32_t length)
{
    if (length >= 16) {
        for (std::uint32_t i = 0; i + 16 < length; i += 16) CopyThrough<16>(out + i, in + i);
        CopyThrough<16>(out + length - 16, in + length - 16);
    } else if (length >= 8) {
        CopyThrough<8>(out, in);
        CopyThrough<8>(out + length - 8, in + length - 8);
    } else if (length >= 4) {
        CopyThrough<4>(out, in);
        CopyThrough<4>(out + length - 4, in + length - 4);
    } else {
        for (std::uint32_t i = 0; i < length; ++i) out[i] = in[i];
    }
}

// A copy whose source lies 2 to 15 bytes behind repeats those bytes.
// Reading back what the copy has just written would wait on the stores, so
// the copy is stored from a pattern of the repeat, 16 bytes plus a period
// long: pieces of 16 bytes, each a whole number of periods after the one
// before, the last one ending where the copy ends (never past it: the ring
// still needs the bytes there).
constexpr std::uint32_t kPatternBytes = 16;

inline void CopyPeriodic(std::uint8_t* out, const std::uint8_t* pattern, std::uint32_t period, std::uint32_t length)
{
    const std::uint32_t step = kPatternBytes / period * period;
    for (std::uint32_t i = 0; i + kPatternBytes <= length; i += step) std::memcpy(out + i, pattern, kPatternBytes);
    const std::uint32_t tail = length - kPatternBytes; // length is at least 16
    std::memcpy(out + tail, pattern + tail % period, kPatternBytes);
}

} // namespace

int Lh5Decoder::WalkTree(int node, int symbolCount, std::uint32_t mask) const
{
    const std::uint32_t window = m_bits.Peek16();
    while (node >= symbolCount) {
        if (mask == 0) return kTreeNodeCount;
        node = (window & mask) ? m_t.right[node] : m_t.left[node];
        mask >>= 1;
    }
    return node;
}

bool Lh5Decoder::ReadSingleCode(int count, int countBits, std::uint8_t* lengths, std::uint16_t* table, int tableBits)
{
    const std::uint32_t only = m_bits.Get(countBits);
    if (only >= static_cast<std::uint32_t>(count)) return false;
    std::fill_n(lengths, count, std::uint8_t{0});
    std::fill_n(table, 1 << tableBits, static_cast<std::uint16_t>(only));
    return true;
}

bool Lh5Decoder::ReadSmallLengths(int count, int countBits, int special)
{
    const int n = static_cast<int>(m_bits.Get(countBits));
    if (n == 0) return ReadSingleCode(count, countBits, m_t.smallLen, m_t.smallTable, kSmallTableBits);
    if (n > count) return false;
    int i = 0;
    while (i < n) {
        const std::uint32_t window = m_bits.Peek16();
        int length = static_cast<int>(window >> 13);
        if (length == 7) {
            for (std::uint32_t mask = 0x1000; window & mask; mask >>= 1) ++length;
            if (length > kMaxCodeLength) return false;
        }
        m_bits.Skip(length < 7 ? 3 : length - 3);
        m_t.smallLen[i++] = static_cast<std::uint8_t>(length);
        if (i == special) {
            const int zeros = static_cast<int>(m_bits.Get(kSkippedLengthsBits));
            if (i + zeros > count) return false;
            std::fill_n(m_t.smallLen + i, zeros, std::uint8_t{0});
            i += zeros;
        }
    }
    std::fill(m_t.smallLen + i, m_t.smallLen + count, std::uint8_t{0});
    return BuildDecodeTable(count, m_t.smallLen, kSmallTableBits, m_t.smallTable, m_t);
}

bool Lh5Decoder::ReadSymbolLengths()
{
    const int n = static_cast<int>(m_bits.Get(kSymbolCountBits));
    if (n == 0) return ReadSingleCode(kSymbolCount, kSymbolCountBits, m_t.symbolLen, m_t.symbolTable, kSymbolTableBits);
    if (n > kSymbolCount) return false;
    int i = 0;
    while (i < n) {
        const int c = WalkTree(m_t.smallTable[m_bits.Peek16() >> 8], kLengthSymbolCount, 0x80);
        if (c >= kLengthSymbolCount) return false;
        m_bits.Skip(m_t.smallLen[c]);
        if (c <= 2) {
            const int zeros = c == 0 ? 1 : c == 1 ? static_cast<int>(m_bits.Get(kShortZeroRunBits)) + 3
                                                  : static_cast<int>(m_bits.Get(kLongZeroRunBits)) + 20;
            if (i + zeros > kSymbolCount) return false;
            std::fill_n(m_t.symbolLen + i, zeros, std::uint8_t{0});
            i += zeros;
        } else {
            m_t.symbolLen[i++] = static_cast<std::uint8_t>(c - 2);
        }
    }
    std::fill(m_t.symbolLen + i, m_t.symbolLen + kSymbolCount, std::uint8_t{0});
    return BuildDecodeTable(kSymbolCount, m_t.symbolLen, kSymbolTableBits, m_t.symbolTable, m_t);
}

bool Lh5Decoder::StartBlock()
{
    m_t.blockLeft = static_cast<std::uint16_t>(m_bits.Get(16));
    return ReadSmallLengths(kLengthSymbolCount, kLengthSymbolBits, kSpecialIndex) && ReadSymbolLengths() &&
           ReadSmallLengths(kClassCount, kClassBits, kNoSpecial);
}

inline int Lh5Decoder::DecodeSymbol()
{
    if (m_t.blockLeft == 0 && !StartBlock()) return -1;
    --m_t.blockLeft;
    int symbol = m_t.symbolTable[m_bits.Peek16() >> 4];
    if (symbol >= kSymbolCount) {
        symbol = WalkTree(symbol, kSymbolCount, 0x08);
        if (symbol >= kSymbolCount) return -1;
    }
    m_bits.Skip(m_t.symbolLen[symbol]);
    return symbol;
}

inline int Lh5Decoder::DecodePosition()
{
    int k = m_t.smallTable[m_bits.Peek16() >> 8];
    if (k >= kClassCount) {
        k = WalkTree(k, kClassCount, 0x80);
        if (k >= kClassCount) return -1;
    }
    m_bits.Skip(m_t.smallLen[k]);
    if (k <= 1) return k;
    return static_cast<int>((1u << (k - 1)) + m_bits.Get(k - 1));
}

const std::uint8_t* Lh5Decoder::PatternOf(const std::uint8_t* in, std::uint32_t period, std::uint32_t length)
{
    static_assert(sizeof m_pattern >= 2 * kPatternBytes + kPatternBytes - 1);
    std::uint32_t start = m_patternNext;
    if (period != m_patternPeriod || std::memcmp(in, m_pattern + start, period) != 0) {
        for (std::uint32_t i = 0; i < period; ++i) m_pattern[i] = in[i];
        for (std::uint32_t i = period; i < sizeof m_pattern; ++i) m_pattern[i] = m_pattern[i - period];
        m_patternPeriod = period;
        start = 0;
    }
    m_patternNext = (start + length) % period;
    return m_pattern + start;
}

// Continues the pending match copy; true when the buffer became full.
// The copy goes in pieces that neither pass the end of the buffer nor wrap
// the source around the ring, each with the result of copying one byte at a
// time: the pieces one after the other give that result for the whole.
bool Lh5Decoder::Copy(std::uint32_t& r, std::uint32_t count, std::uint8_t* buffer)
{
    while (m_copyLeft > 0) {
        const std::uint32_t from = m_copyFrom;
        const std::uint32_t length =
            std::min({static_cast<std::uint32_t>(m_copyLeft), count - r, kDictionarySize - from});
        std::uint8_t* out = buffer + r;
        const std::uint8_t* in = buffer + from;
        const std::uint32_t behind = r - from; // when from < r
        if ((from < r && behind >= kPatternBytes) || from >= r + length) {
            // A source 16 or more bytes behind is complete before each piece
            // reads it; one after the copy is never written by it.
            CopyApart(out, in, length);
        } else if (from >= r) {
            std::memmove(out, in, length);
        } else if (behind == 1) {
            std::memset(out, *in, length);
        } else if (length < kPatternBytes) {
            for (std::uint32_t i = 0; i < length; ++i) out[i] = in[i];
        } else {
            CopyPeriodic(out, PatternOf(in, behind, length), behind, length);
        }
        r += length;
        m_copyFrom = static_cast<std::uint16_t>((from + length) & kRingMask);
        m_copyLeft -= static_cast<std::int32_t>(length);
        if (r == count) return true;
    }
    return false;
}

bool Lh5Decoder::DecodeBytes(std::uint32_t count, std::uint8_t* buffer)
{
    if (m_corrupt) return false;
    std::uint32_t r = 0;
    if (count == 0 || Copy(r, count, buffer)) return true;
    for (;;) {
        const int symbol = DecodeSymbol();
        if (symbol < 0) break;
        if (symbol < kFirstMatchSymbol) {
            buffer[r++] = static_cast<std::uint8_t>(symbol);
            if (r == count) return true;
            continue;
        }
        const int distance = DecodePosition();
        if (distance < 0) break;
        m_copyLeft = symbol - kMatchLengthOffset;
        m_copyFrom = static_cast<std::uint16_t>((r - static_cast<std::uint32_t>(distance) - 1) & kRingMask);
        if (Copy(r, count, buffer)) return true;
    }
    m_corrupt = true;
    return false;
}

} // namespace qx::compress
