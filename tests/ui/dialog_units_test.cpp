// Dialog units to pixels with a font's base units, as the platform maps
// dialog rectangles.

#include "ui/dialog_units.h"

#include <gtest/gtest.h>

namespace qx::ui {
namespace {

TEST(DialogUnits, ConvertWithTheFontsBaseUnitsCornerByCorner)
{
    const BaseUnits units{6, 13};
    struct Case {
        res::DialogRect rect;
        PixelRect pixels;
    };
    const Case cases[] = {
        {{0, 0, 418, 271}, PixelRect{0, 0, 627, 440}},
        {{134, 27, 17, 14}, PixelRect{201, 44, 26, 23}},
        {{7, 7, 21, 20}, PixelRect{11, 11, 31, 33}},
        {{1, 32, 184, 9}, PixelRect{2, 52, 276, 15}},
    };
    for (const Case& c : cases) EXPECT_EQ(MapDialogRect(c.rect, units), c.pixels) << c.rect.x << "," << c.rect.y;
    EXPECT_EQ(DialogUnitsToPixelsX(1, units), 2);  // 1.5 rounds up
    EXPECT_EQ(DialogUnitsToPixelsY(3, units), 5);  // 4.875
}

TEST(DialogUnits, BaseUnitsAreTheRoundedAverageLetterWidthAndTheHeight)
{
    struct Case {
        int alphabetWidth;
        int height;
        BaseUnits units;
    };
    // 52 letters: the average is alphabetWidth / 52, rounded half up.
    const Case cases[] = {
        {312, 13, BaseUnits{6, 13}},
        {337, 13, BaseUnits{6, 13}},
        {338, 16, BaseUnits{7, 16}},
    };
    for (const Case& c : cases) EXPECT_EQ(BaseUnitsOf(c.alphabetWidth, c.height), c.units) << c.alphabetWidth;
}

} // namespace
} // namespace qx::ui
