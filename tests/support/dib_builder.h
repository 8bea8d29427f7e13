#pragma once

// Packed device-independent bitmaps as programs put them on the Windows
// clipboard (CF_DIB), built field by field for the reader's tests and its
// fuzz corpus.

#include <cstdint>
#include <functional>
#include <vector>

namespace qx::test {

struct DibShape {
    int width = 4;
    int height = 3;          // negative: rows stored top row first
    int bitsPerPixel = 32;
    std::uint32_t compression = 0; // 0 BI_RGB, 3 BI_BITFIELDS
    std::uint32_t headerSize = 40;
    std::uint32_t colorsUsed = 0;
    std::uint16_t planes = 1;
    // BI_BITFIELDS: red, green, blue masks (after a 40-byte header, inside a larger one).
    std::vector<std::uint32_t> masks = {};
    // BGRA entries of the colour table; for 8 bits and less, the palette.
    std::vector<std::uint32_t> colorTable = {};
};

// The block for `shape` whose pixel (x, y) of the picture (top row first)
// holds the raw value `pixel(x, y)`: an index, a 16-bit word, or
// 0x00RRGGBB at 24 and 32 bits (0xAARRGGBB kept whole at 32).
inline std::vector<std::uint8_t> BuildDib(const DibShape& shape, const std::function<std::uint32_t(int, int)>& pixel)
{
    std::vector<std::uint8_t> out;
    const auto put16 = [&out](std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const auto put32 = [&put16](std::uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    const int rows = shape.height < 0 ? -shape.height : shape.height;
    const std::size_t stride = (static_cast<std::size_t>(shape.width) * shape.bitsPerPixel + 31) / 32 * 4;
    put32(shape.headerSize);
    put32(static_cast<std::uint32_t>(shape.width));
    put32(static_cast<std::uint32_t>(shape.height));
    put16(shape.planes);
    put16(static_cast<std::uint32_t>(shape.bitsPerPixel));
    put32(shape.compression);
    put32(static_cast<std::uint32_t>(stride * rows));
    put32(3780);
    put32(3780);
    put32(shape.colorsUsed);
    put32(0);
    for (std::size_t i = 0; i < shape.masks.size() && shape.headerSize > 40; ++i) put32(shape.masks[i]);
    out.resize(shape.headerSize, 0);
    if (shape.headerSize == 40) {
        for (std::uint32_t mask : shape.masks) put32(mask);
    }
    for (std::uint32_t entry : shape.colorTable) put32(entry);
    for (int stored = 0; stored < rows; ++stored) {
        const int y = shape.height < 0 ? stored : rows - 1 - stored;
        std::vector<std::uint8_t> row(stride, 0);
        for (int x = 0; x < shape.width; ++x) {
            const std::uint32_t v = pixel(x, y);
            switch (shape.bitsPerPixel) {
            case 1: row[x / 8] |= static_cast<std::uint8_t>((v & 1) << (7 - x % 8)); break;
            case 4: row[x / 2] |= static_cast<std::uint8_t>((v & 15) << (x % 2 == 0 ? 4 : 0)); break;
            case 8: row[x] = static_cast<std::uint8_t>(v); break;
            case 16:
                row[2 * x] = static_cast<std::uint8_t>(v);
                row[2 * x + 1] = static_cast<std::uint8_t>(v >> 8);
                break;
            default:
                for (int b = 0; b < shape.bitsPerPixel / 8; ++b) {
                    row[static_cast<std::size_t>(x) * (shape.bitsPerPixel / 8) + b] = static_cast<std::uint8_t>(v >> (8 * b));
                }
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace qx::test
