#include "platform/clipboard_dib.h"

#include "support/dib_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace qx::platform {
namespace {

using test::BuildDib;
using test::DibShape;

// A picture where every pixel differs from its neighbours.
Rgb Picture(int x, int y)
{
    return Rgb{static_cast<std::uint8_t>(40 * x + 3), static_cast<std::uint8_t>(50 * y + 7),
               static_cast<std::uint8_t>(11 * (x + y) + 1)};
}

std::uint32_t Rgb32(int x, int y)
{
    const Rgb c = Picture(x, y);
    return (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | c.blue;
}

// The picture with 5 bits per channel, as 16-bit formats hold it, read back at 8.
Rgb Picture555(int x, int y)
{
    const Rgb c = Picture(x, y);
    const auto five = [](std::uint8_t v) { return static_cast<std::uint8_t>(((v >> 3) * 255 + 15) / 31); };
    return Rgb{five(c.red), five(c.green), five(c.blue)};
}

std::uint32_t Word555(int x, int y)
{
    const Rgb c = Picture(x, y);
    return static_cast<std::uint32_t>(((c.red >> 3) << 10) | ((c.green >> 3) << 5) | (c.blue >> 3));
}

std::uint32_t Word565(int x, int y)
{
    const Rgb c = Picture(x, y);
    return static_cast<std::uint32_t>(((c.red >> 3) << 11) | ((c.green >> 2) << 5) | (c.blue >> 3));
}

void ExpectPicture(const Bitmap& bitmap, const std::function<Rgb(int, int)>& want, const std::string& name)
{
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            ASSERT_EQ(PixelColor(bitmap, x, y), want(x, y)) << name << " at " << x << "," << y;
        }
    }
}

const std::vector<std::uint32_t> kFourColors{0x00000000, 0x00FF0000, 0x0000FF00, 0x000000FF};
Rgb FourColors(int x, int y)
{
    const Rgb colors[] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    return colors[(x + y) % 4];
}

TEST(BitmapFromClipboardDib, TakesEachLayoutProgramsPutOnTheClipboard)
{
    struct Case {
        const char* name;
        DibShape shape;
        std::function<std::uint32_t(int, int)> stored;
        int keptDepth;
        std::function<Rgb(int, int)> shown;
    };
    const auto index = [](int x, int y) { return static_cast<std::uint32_t>((x + y) % 4); };
    const Case cases[] = {
        {"32 bits, bottom-up, as Print Screen", {5, 3, 32}, Rgb32, 32, Picture},
        {"32 bits, top-down", {5, -3, 32}, Rgb32, 32, Picture},
        {"32 bits with alpha", {5, 3, 32}, [](int x, int y) { return Rgb32(x, y) | 0xFF000000u; }, 32, Picture},
        {"32 bits, masks after the header", {5, 3, 32, 3, 40, 0, 1, {0xFF0000, 0xFF00, 0xFF}}, Rgb32, 32, Picture},
        {"32 bits, red and blue swapped by the masks", {5, 3, 32, 3, 40, 0, 1, {0xFF, 0xFF00, 0xFF0000}},
         [](int x, int y) {
             const Rgb c = Picture(x, y);
             return (std::uint32_t{c.blue} << 16) | (std::uint32_t{c.green} << 8) | c.red;
         },
         32, Picture},
        {"32 bits, version 5 header with its masks", {5, 3, 32, 3, 124, 0, 1, {0xFF0000, 0xFF00, 0xFF}}, Rgb32, 32,
         Picture},
        {"24 bits, rows padded", {3, 3, 24}, Rgb32, 24, Picture},
        {"24 bits with a colour table to skip", {3, 2, 24, 0, 40, 2, 1, {}, {0x123456, 0x654321}}, Rgb32, 24,
         Picture},
        {"16 bits, 5-5-5", {5, 3, 16}, Word555, 24, Picture555},
        {"16 bits, 5-6-5 masks", {5, 3, 16, 3, 40, 0, 1, {0xF800, 0x07E0, 0x001F}}, Word565, 16,
         [](int x, int y) {
             Bitmap one = MakeBitmap(1, 1, 16);
             const std::uint32_t w = Word565(x, y);
             one.bits = {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8)};
             return PixelColor(one, 0, 0);
         }},
        {"8 bits, four colours used", {5, 3, 8, 0, 40, 4, 1, {}, kFourColors}, index, 8, FourColors},
        {"4 bits, full table", {5, 3, 4, 0, 40, 0, 1, {},
                                [] {
                                    std::vector<std::uint32_t> table(16, 0);
                                    std::copy(kFourColors.begin(), kFourColors.end(), table.begin());
                                    return table;
                                }()},
         index, 4, FourColors},
        {"1 bit, as 4", {9, 3, 1, 0, 40, 0, 1, {}, {0x000000, 0xFFFFFF}},
         [](int x, int y) { return static_cast<std::uint32_t>((x + y) % 2); }, 4,
         [](int x, int y) { return (x + y) % 2 ? Rgb{255, 255, 255} : Rgb{0, 0, 0}; }},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> dib = BuildDib(c.shape, c.stored);
        const std::optional<BitmapInfo> info = DescribeClipboardDib(dib);
        ASSERT_TRUE(info) << c.name;
        EXPECT_EQ(info->width, c.shape.width) << c.name;
        EXPECT_EQ(info->height, std::abs(c.shape.height)) << c.name;
        EXPECT_EQ(info->bitsPerPixel, c.shape.bitsPerPixel) << c.name;
        const std::optional<Bitmap> bitmap = BitmapFromClipboardDib(dib);
        ASSERT_TRUE(bitmap) << c.name;
        EXPECT_EQ(bitmap->bitsPerPixel, c.keptDepth) << c.name;
        ExpectPicture(*bitmap, c.shown, c.name);
    }
}

TEST(BitmapFromClipboardDib, RefusesWhatNoClipboardBitmapIsAndShortBlocks)
{
    const auto plain = [](int, int) { return 0x102030u; };
    struct Case {
        const char* name;
        DibShape shape;
        std::size_t cut = 0; // bytes taken off the end
    };
    const Case cases[] = {
        {"rows cut short", {5, 3, 32}, 1},
        {"header only", {5, 3, 32}, 5 * 3 * 4},
        {"a core header", {5, 3, 32, 0, 12}},
        {"run-length coded", {5, 3, 8, 1, 40, 0, 1, {}, std::vector<std::uint32_t>(256, 0)}},
        {"two planes", {5, 3, 32, 0, 40, 0, 2}},
        {"no width", {0, 3, 32}},
        {"no height", {5, 0, 32}},
        {"2 bits per pixel", {5, 3, 2}},
        {"more colours than 8 bits hold", {5, 3, 8, 0, 40, 300, 1, {}, std::vector<std::uint32_t>(300, 0)}},
        {"bit fields at 24 bits", {5, 3, 24, 3, 40, 0, 1, {0xFF0000, 0xFF00, 0xFF}}},
        {"an empty mask", {5, 3, 32, 3, 40, 0, 1, {0, 0xFF00, 0xFF}}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> dib = BuildDib(c.shape, plain);
        dib.resize(dib.size() - std::min(c.cut, dib.size()));
        EXPECT_FALSE(BitmapFromClipboardDib(dib)) << c.name;
    }

    // Header fields that point past the block, or ask for more pixels than
    // any screen has, on a block of one pixel.
    const auto patched = [&plain](std::size_t offset, std::uint32_t value) {
        std::vector<std::uint8_t> dib = BuildDib({1, 1, 32}, plain);
        for (int b = 0; b < 4; ++b) dib[offset + b] = static_cast<std::uint8_t>(value >> (8 * b));
        return dib;
    };
    EXPECT_FALSE(BitmapFromClipboardDib(patched(0, 45))) << "a header larger than the block";
    EXPECT_FALSE(BitmapFromClipboardDib(patched(4, 70000))) << "a row longer than the block";
    std::vector<std::uint8_t> huge = patched(4, 70000);
    for (int b = 0; b < 4; ++b) huge[8 + b] = huge[4 + b];
    EXPECT_FALSE(DescribeClipboardDib(huge)) << "a screen larger than any";
    EXPECT_FALSE(DescribeClipboardDib({}));
}

} // namespace
} // namespace qx::platform
