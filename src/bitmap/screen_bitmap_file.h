#pragma once

// The kept screen image, unchanged, as the bytes of a bitmap file.

#include "bitmap/bitmap.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qx::bitmap {

// The bitmap file of `screen` against the display's palette; nothing when
// the image has no file format.
std::optional<std::vector<std::uint8_t>> ScreenBitmapFile(const Bitmap& screen);

} // namespace qx::bitmap
