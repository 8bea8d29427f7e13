#include "bitmap/screen_bitmap_file.h"

#include "bitmap/bmp_file.h"
#include "bitmap/bmp_image.h"

namespace qx::bitmap {

std::optional<BmpImage> ScreenBitmapImage(const Bitmap& screen, TrueColourBlock block)
{
    return BuildBmpImage(screen, DefaultDevicePalette(), block);
}

std::optional<std::vector<std::uint8_t>> ScreenBitmapFile(const Bitmap& screen)
{
    const std::optional<BmpImage> image = ScreenBitmapImage(screen);
    if (!image) return std::nullopt;
    return BuildBmpFile(*image);
}

} // namespace qx::bitmap
