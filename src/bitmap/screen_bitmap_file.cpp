#include "bitmap/screen_bitmap_file.h"

#include "bitmap/bmp_file.h"
#include "bitmap/bmp_image.h"

namespace qx::bitmap {

std::optional<std::vector<std::uint8_t>> ScreenBitmapFile(const Bitmap& screen)
{
    const std::optional<BmpImage> image = BuildBmpImage(screen, DefaultDevicePalette());
    if (!image) return std::nullopt;
    return BuildBmpFile(*image);
}

} // namespace qx::bitmap
