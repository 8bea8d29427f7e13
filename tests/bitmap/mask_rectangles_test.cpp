#include "bitmap/mask_rectangles.h"

#include "support/bitmap_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qx::bitmap {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr int kWidth = 37; // odd, so 4-bit rows end in half a byte
constexpr int kHeight = 23;
constexpr int kDepths[] = {4, 8, 16, 24, 32};

bool Covers(const std::vector<ImageRect>& rects, int x, int y)
{
    for (const ImageRect& r : rects) {
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    }
    return false;
}

// Every pixel under a rectangle is black, every other one keeps its colour.
void ExpectMasked(const Bitmap& before, const Bitmap& after, const std::vector<ImageRect>& rects,
                  const std::string& what)
{
    ASSERT_EQ(after.width, before.width) << what;
    ASSERT_EQ(after.height, before.height) << what;
    int wrong = 0;
    for (int y = 0; y < before.height; ++y) {
        for (int x = 0; x < before.width; ++x) {
            const Rgb expected = Covers(rects, x, y) ? kBlack : PixelColor(before, x, y);
            if (PixelColor(after, x, y) != expected && ++wrong <= 3) {
                ADD_FAILURE() << what << ": pixel " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << what;
}

TEST(MaskRectangles, BlackensExactlyThePixelsUnderTheRectanglesOnEveryDepth)
{
    struct Case {
        std::string name;
        std::vector<ImageRect> rects;
    };
    const Case cases[] = {
        {"inside", {{3, 4, 12, 9}}},
        {"one pixel", {{5, 5, 6, 6}}},
        {"across the left and top edges", {{-5, -3, 4, 2}}},
        {"across the right and bottom edges", {{30, 18, 60, 40}}},
        {"zero-size", {{10, 10, 10, 15}, {10, 10, 15, 10}}},
        {"turned inside out", {{12, 9, 3, 4}}},
        {"outside", {{40, 0, 50, 10}, {0, -10, 10, -1}}},
        {"overlapping", {{2, 2, 20, 12}, {10, 6, 30, 20}}},
        {"the whole image", {{0, 0, kWidth, kHeight}}},
        {"beyond the whole image", {{-100, -100, 1000, 1000}}},
        {"none", {}},
    };
    for (const int depth : kDepths) {
        for (const Case& c : cases) {
            const Bitmap before = test::Noise(kWidth, kHeight, depth, 25);
            Bitmap after = before;
            MaskRectangles(after, c.rects);
            ExpectMasked(before, after, c.rects, c.name + " at " + std::to_string(depth) + " bits");
        }
    }
}

TEST(MaskRectangles, NothingChangesWhenNoRectangleMeetsTheImage)
{
    for (const int depth : kDepths) {
        const Bitmap before = test::Noise(kWidth, kHeight, depth, 7);
        Bitmap after = before;
        const std::vector<ImageRect> rects = {{kWidth, 0, kWidth + 5, 5}, {4, 4, 4, 9}};
        MaskRectangles(after, rects);
        EXPECT_EQ(after.bits, before.bits) << depth;
        EXPECT_EQ(after.palette, before.palette) << depth;
        EXPECT_EQ(after.bitsPerPixel, depth);
    }
}

// An indexed image paints with the palette's black, or frees an entry for
// it, keeping its depth; only when every entry shows a colour in use does it
// take 24 bits per pixel.
TEST(MaskRectangles, FindsABlackForIndexedImages)
{
    struct Case {
        std::string name;
        int depth;
        int coloursUsed; // the pixels cycle through the first ones
        bool blackInPalette;
        int depthAfter;
    };
    const Case cases[] = {
        {"4 bits, black in the palette", 4, 16, true, 4},
        {"4 bits, a free entry", 4, 15, false, 4},
        {"4 bits, every entry used", 4, 16, false, 24},
        {"8 bits, black in the palette", 8, 256, true, 8},
        {"8 bits, a free entry", 8, 200, false, 8},
        {"8 bits, every entry used", 8, 256, false, 24},
    };
    for (const Case& c : cases) {
        Bitmap before = MakeBitmap(kWidth * 8, kHeight, c.depth);
        before.palette = test::DistinctPalette(1 << c.depth);
        for (Rgb& colour : before.palette) colour.blue |= 1; // no black
        if (c.blackInPalette) before.palette[5] = kBlack;
        for (int y = 0; y < before.height; ++y)
            for (int x = 0; x < before.width; ++x) {
                SetPixelColor(before, x, y, before.palette[static_cast<std::size_t>((x + y * before.width) % c.coloursUsed)]);
            }
        Bitmap after = before;
        const std::vector<ImageRect> rects = {{1, 1, 9, 7}};
        MaskRectangles(after, rects);
        EXPECT_EQ(after.bitsPerPixel, c.depthAfter) << c.name;
        ExpectMasked(before, after, rects, c.name);
    }
}

} // namespace
} // namespace qx::bitmap
