#include "bitmap/mask_rectangles.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace qx::bitmap {

namespace {

constexpr Rgb kBlack{0, 0, 0};

bool IsIndexed(const Bitmap& b)
{
    return b.bitsPerPixel == 4 || b.bitsPerPixel == 8;
}

// Palette index of pixel (x, y) of an indexed bitmap; the leftmost pixel in
// the high bits of its byte.
unsigned IndexAt(const Bitmap& b, int x, int y)
{
    const int perByte = 8 / b.bitsPerPixel;
    const int shift = (perByte - 1 - x % perByte) * b.bitsPerPixel;
    return (b.Row(y)[x / perByte] >> shift) & ((1u << b.bitsPerPixel) - 1);
}

void SetIndex(Bitmap& b, int x, int y, unsigned index)
{
    const int perByte = 8 / b.bitsPerPixel;
    const int shift = (perByte - 1 - x % perByte) * b.bitsPerPixel;
    const unsigned mask = ((1u << b.bitsPerPixel) - 1) << shift;
    std::uint8_t& byte = b.Row(y)[x / perByte];
    byte = static_cast<std::uint8_t>((byte & ~mask) | ((index << shift) & mask));
}

Rgb IndexedColour(const Bitmap& b, unsigned index)
{
    return index < b.palette.size() ? b.palette[index] : kBlack;
}

// An index that shows black: the palette's own black entry, else an entry
// no pixel uses, made black.
std::optional<unsigned> BlackIndex(Bitmap& b)
{
    const unsigned entries = 1u << b.bitsPerPixel;
    for (unsigned i = 0; i < entries; ++i) {
        if (IndexedColour(b, i) == kBlack) return i;
    }
    std::vector<bool> used(entries, false);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) used[IndexAt(b, x, y)] = true;
    const auto unused = std::ranges::find(used, false);
    if (unused == used.end()) return std::nullopt;
    const auto index = static_cast<unsigned>(unused - used.begin());
    if (b.palette.size() <= index) b.palette.resize(index + 1, kBlack);
    b.palette[index] = kBlack;
    return index;
}

// The same colours at 24 bits per pixel.
Bitmap Widened(const Bitmap& b)
{
    Bitmap wide = MakeBitmap(b.width, b.height, 24);
    for (int y = 0; y < b.height; ++y) {
        std::uint8_t* out = wide.Row(y);
        for (int x = 0; x < b.width; ++x, out += 3) {
            const Rgb c = IndexedColour(b, IndexAt(b, x, y));
            out[0] = c.blue, out[1] = c.green, out[2] = c.red;
        }
    }
    return wide;
}

ImageRect Clipped(const ImageRect& r, const Bitmap& b)
{
    return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, b.width), std::min(r.bottom, b.height)};
}

// Black in the bytes of a direct-colour pixel: all colour bits zero. The
// fourth byte of a 32-bit pixel holds no colour and stays as it is.
void BlackenDirect(Bitmap& b, const ImageRect& r)
{
    const int bytes = b.bitsPerPixel / 8;
    const int colourBytes = b.bitsPerPixel == 32 ? 3 : bytes;
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint8_t* pixel = b.Row(y) + static_cast<std::ptrdiff_t>(r.left) * bytes;
        for (int x = r.left; x < r.right; ++x, pixel += bytes) std::fill_n(pixel, colourBytes, std::uint8_t{0});
    }
}

void BlackenIndexed(Bitmap& b, const ImageRect& r, unsigned black)
{
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) SetIndex(b, x, y, black);
}

bool IsKnownDepth(const Bitmap& b)
{
    return IsIndexed(b) || b.bitsPerPixel == 16 || b.bitsPerPixel == 24 || b.bitsPerPixel == 32;
}

} // namespace

void MaskRectangles(Bitmap& bitmap, std::span<const ImageRect> rects)
{
    if (bitmap.IsNull() || !IsKnownDepth(bitmap)) return;
    std::vector<ImageRect> inside;
    for (const ImageRect& r : rects) {
        const ImageRect clipped = Clipped(r, bitmap);
        if (!clipped.IsEmpty()) inside.push_back(clipped);
    }
    if (inside.empty()) return;

    if (IsIndexed(bitmap)) {
        const std::optional<unsigned> black = BlackIndex(bitmap);
        if (black) {
            for (const ImageRect& r : inside) BlackenIndexed(bitmap, r, *black);
            return;
        }
        bitmap = Widened(bitmap);
    }
    for (const ImageRect& r : inside) BlackenDirect(bitmap, r);
}

} // namespace qx::bitmap
