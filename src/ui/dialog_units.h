#pragma once

// Dialog units to pixels. A horizontal dialog unit is a quarter of the
// dialog font's average character width, a vertical one an eighth of its
// character height, so a template keeps its proportions with any font.

#include "resources/dialog_template.h"

namespace qx::ui {

struct BaseUnits {
    int cx = 0; // average character width in pixels
    int cy = 0; // character height in pixels
    friend bool operator==(const BaseUnits&, const BaseUnits&) = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The base units of a font from the advance of the 52 letters of the
// alphabet together and its height: the average width, rounded.
BaseUnits BaseUnitsOf(int alphabetWidth, int height);

// MulDiv(du, base, 4) horizontally and MulDiv(du, base, 8) vertically,
// rounded to the nearest pixel.
int DialogUnitsToPixelsX(int du, BaseUnits units);
int DialogUnitsToPixelsY(int du, BaseUnits units);

// The rectangle converted corner by corner, as the platform maps dialog
// rectangles: width and height are the differences of the converted edges.
PixelRect MapDialogRect(const res::DialogRect& rect, BaseUnits units);

} // namespace qx::ui
