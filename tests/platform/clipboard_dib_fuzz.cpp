// The clipboard bitmap reader on any bytes: it gives a bitmap whose rows it
// filled, or nothing, and never reads outside the block.
#include "platform/clipboard_dib.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> dib(data, size);
    const auto info = qx::platform::DescribeClipboardDib(dib);
    const auto bitmap = qx::platform::BitmapFromClipboardDib(dib);
    if (info.has_value() != bitmap.has_value()) std::abort();
    if (bitmap && (bitmap->width != info->width || bitmap->height != info->height ||
                   bitmap->bits.size() != static_cast<std::size_t>(bitmap->stride) * bitmap->height)) {
        std::abort();
    }
    return 0;
}
