#pragma once

// The bitmap file: the 14-byte file header, then the image of BuildBmpImage.

#include "bitmap/bmp_image.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qx::bitmap {

// The file header alone ("BM", bfSize = pixel bytes + bfOffBits, bfOffBits
// = 54 plus the colour table), for a writer that writes the image's blocks
// after it without copying them.
std::array<std::uint8_t, kFileHeaderSize> BuildBmpFileHeader(const BmpImage& image);

// The whole file: the file header ("BM", bfSize = pixel bytes + bfOffBits,
// bfOffBits = 54 plus the colour table), the header block, the pixel block.
std::vector<std::uint8_t> BuildBmpFile(const BmpImage& image);

} // namespace qx::bitmap
