#pragma once

// The tester's masks burned into the kept screen image: every pixel under
// one of the rectangles becomes exactly black, whatever the bitmap's depth,
// and no other pixel changes colour. Blacked out, not blurred: nothing of
// what was under a mask can be read back from any copy of the image.

#include "bitmap/image_rect.h"
#include "bitmap/bitmap.h"

#include <span>

namespace qx::bitmap {

// Rectangles are clipped to the bitmap; empty ones and ones outside it do
// nothing. An indexed bitmap (4 or 8 bits per pixel) paints with its black
// entry; without one, an entry no pixel uses becomes black; when every
// entry is in use, the bitmap is widened to 24 bits per pixel, the only way
// to add black without changing another pixel.
void MaskRectangles(Bitmap& bitmap, std::span<const ImageRect> rects);

} // namespace qx::bitmap
