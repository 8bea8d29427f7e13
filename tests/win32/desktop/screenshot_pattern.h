#pragma once

// The picture the helper puts on the clipboard and the tests look for on
// the screen: every pixel's colour follows from its position, so a pixel
// out of place shows.

#include <cstdint>

namespace qx::win32_test {

struct PatternColor {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

inline PatternColor PatternAt(int x, int y)
{
    return PatternColor{static_cast<std::uint8_t>(x * 7 + y * 3), static_cast<std::uint8_t>(x ^ y),
                        static_cast<std::uint8_t>((x >> 2) ^ (y >> 1) ^ 0x5A)};
}

} // namespace qx::win32_test
