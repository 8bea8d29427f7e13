#pragma once

// A rectangle of image pixels, as the tester draws it over the kept screen
// image: columns left to right - 1, rows top to bottom - 1. It may reach
// past the image's edges; whoever draws it clips it.

#include "bitmap/incident_point.h"

#include <algorithm>

namespace qx::bitmap {

struct ImageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    friend bool operator==(const ImageRect&, const ImageRect&) = default;
};

// The rectangle whose opposite corner pixels are `a` and `b`, both inside
// it, whichever way it was drawn.
inline ImageRect RectBetween(IncidentPoint a, IncidentPoint b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
}

} // namespace qx::bitmap
