#pragma once

// The kept screen image, unchanged, as the bytes of a bitmap file.

#include "bitmap/bitmap.h"
#include "bitmap/bmp_image.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qx::bitmap {

// The image part of the bitmap file of `screen` against the display's
// palette, which BuildBmpFileHeader (bmp_file.h) completes; nothing when the
// image has no file format.
std::optional<BmpImage> ScreenBitmapImage(const Bitmap& screen, TrueColourBlock block = TrueColourBlock::Filled);

// The whole bitmap file of `screen`.
std::optional<std::vector<std::uint8_t>> ScreenBitmapFile(const Bitmap& screen);

} // namespace qx::bitmap
