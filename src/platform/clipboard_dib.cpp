#include "platform/clipboard_dib.h"

#include "bytes/little_endian.h"

#include <bit>
#include <cstring>

namespace qx::platform {
namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kRgb = 0;       // BI_RGB
constexpr std::uint32_t kBitFields = 3; // BI_BITFIELDS
// A screen of 16384 by 16384 pixels; a larger header is damaged.
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 28;

struct Masks {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    friend bool operator==(const Masks&, const Masks&) = default;
};

constexpr Masks kMasks555{0x7C00, 0x03E0, 0x001F};
constexpr Masks kMasks565{0xF800, 0x07E0, 0x001F};
constexpr Masks kMasks888{0xFF0000, 0x00FF00, 0x0000FF};

struct Layout {
    BitmapInfo info;
    bool topDown = false;
    Masks masks;
    std::size_t paletteOffset = 0;
    std::size_t paletteEntries = 0;
    std::size_t bitsOffset = 0;
    std::size_t stride = 0;
};

std::optional<Layout> ReadLayout(std::span<const std::uint8_t> dib)
{
    if (dib.size() < kInfoHeaderSize) return std::nullopt;
    const std::uint32_t headerSize = GetLe32(dib, 0);
    if (headerSize < kInfoHeaderSize || headerSize > dib.size()) return std::nullopt;
    const auto width = static_cast<std::int32_t>(GetLe32(dib, 4));
    const auto height = static_cast<std::int32_t>(GetLe32(dib, 8));
    const std::uint16_t planes = GetLe16(dib, 12);
    const std::uint16_t depth = GetLe16(dib, 14);
    const std::uint32_t compression = GetLe32(dib, 16);
    const std::uint32_t colorsUsed = GetLe32(dib, 32);
    if (width <= 0 || height == 0 || height == INT32_MIN || planes != 1) return std::nullopt;

    Layout layout;
    layout.topDown = height < 0;
    layout.info = BitmapInfo{width, layout.topDown ? -height : height, planes, depth};
    if (static_cast<std::uint64_t>(layout.info.width) * static_cast<std::uint64_t>(layout.info.height) > kMaxPixels) {
        return std::nullopt;
    }

    std::size_t offset = headerSize;
    switch (depth) {
    case 1:
    case 4:
    case 8:
        if (compression != kRgb) return std::nullopt;
        if (colorsUsed > (std::uint32_t{1} << depth)) return std::nullopt;
        layout.paletteEntries = colorsUsed != 0 ? colorsUsed : std::size_t{1} << depth;
        break;
    case 16:
    case 24:
    case 32:
        if (compression == kBitFields && depth != 24) {
            // The masks follow a plain info header, and are part of a larger one.
            const std::size_t masksAt = kInfoHeaderSize;
            if (headerSize == kInfoHeaderSize) offset += 12;
            if (offset > dib.size() || masksAt + 12 > dib.size()) return std::nullopt;
            layout.masks = Masks{GetLe32(dib, masksAt), GetLe32(dib, masksAt + 4),
                                 GetLe32(dib, masksAt + 8)};
            if (layout.masks.red == 0 || layout.masks.green == 0 || layout.masks.blue == 0) return std::nullopt;
        } else if (compression == kRgb) {
            layout.masks = depth == 16 ? kMasks555 : kMasks888;
        } else {
            return std::nullopt;
        }
        // A colour table that optimises display only: skipped.
        if (colorsUsed > 256) return std::nullopt;
        offset += std::size_t{colorsUsed} * 4;
        break;
    default:
        return std::nullopt;
    }
    layout.paletteOffset = offset;
    if (depth <= 8) offset += layout.paletteEntries * 4;
    layout.bitsOffset = offset;
    layout.stride = (static_cast<std::size_t>(layout.info.width) * depth + 31) / 32 * 4;
    if (layout.bitsOffset > dib.size()) return std::nullopt;
    if ((dib.size() - layout.bitsOffset) / layout.stride < static_cast<std::size_t>(layout.info.height)) {
        return std::nullopt;
    }
    return layout;
}

// The value of `masked` scaled to 0..255 (a 5-bit field's 31 gives 255).
std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask)
{
    const int shift = std::countr_zero(mask);
    const std::uint32_t max = mask >> shift;
    const std::uint32_t value = (pixel & mask) >> shift;
    return static_cast<std::uint8_t>((value * 255 + max / 2) / max);
}

std::uint32_t ReadPixel(const std::uint8_t* row, int x, int depth)
{
    if (depth == 16) return static_cast<std::uint32_t>(row[2 * x] | (row[2 * x + 1] << 8));
    const std::uint8_t* at = row + 4 * static_cast<std::size_t>(x);
    return static_cast<std::uint32_t>(at[0] | (at[1] << 8) | (at[2] << 16)) | (static_cast<std::uint32_t>(at[3]) << 24);
}

} // namespace

std::optional<BitmapInfo> DescribeClipboardDib(std::span<const std::uint8_t> dib)
{
    const std::optional<Layout> layout = ReadLayout(dib);
    if (!layout) return std::nullopt;
    return layout->info;
}

std::optional<Bitmap> BitmapFromClipboardDib(std::span<const std::uint8_t> dib)
{
    const std::optional<Layout> layout = ReadLayout(dib);
    if (!layout) return std::nullopt;
    const int width = layout->info.width;
    const int height = layout->info.height;
    const int depth = layout->info.bitsPerPixel;
    const auto sourceRow = [&](int y) {
        const int stored = layout->topDown ? y : height - 1 - y;
        return dib.data() + layout->bitsOffset + static_cast<std::size_t>(stored) * layout->stride;
    };

    int keptDepth = depth;
    if (depth == 1) keptDepth = 4;
    if (depth == 16 && layout->masks != kMasks565) keptDepth = 24;
    if (depth == 32 && layout->masks != kMasks888) keptDepth = 32;
    Bitmap bitmap = MakeBitmap(width, height, keptDepth);

    if (depth <= 8) {
        bitmap.palette.assign(bitmap.palette.size(), Rgb{});
        for (std::size_t i = 0; i < layout->paletteEntries; ++i) {
            const std::uint8_t* entry = dib.data() + layout->paletteOffset + 4 * i;
            bitmap.palette[i] = Rgb{entry[2], entry[1], entry[0]};
        }
    }

    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = sourceRow(y);
        std::uint8_t* to = bitmap.Row(y);
        if (depth == keptDepth && (depth != 32 || layout->masks == kMasks888)) {
            std::memcpy(to, from, static_cast<std::size_t>(bitmap.stride));
            continue;
        }
        for (int x = 0; x < width; ++x) {
            if (depth == 1) {
                const int index = (from[x / 8] >> (7 - x % 8)) & 1;
                to[x / 2] = static_cast<std::uint8_t>(to[x / 2] | (x % 2 == 0 ? index << 4 : index));
                continue;
            }
            const std::uint32_t pixel = ReadPixel(from, x, depth);
            const Rgb color{Channel(pixel, layout->masks.red), Channel(pixel, layout->masks.green),
                            Channel(pixel, layout->masks.blue)};
            SetPixelColor(bitmap, x, y, color);
        }
    }
    return bitmap;
}

} // namespace qx::platform
