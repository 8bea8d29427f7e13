#pragma once

// The Windows clipboard's packed device-independent bitmap (CF_DIB, as Print
// Screen and most programs put it there) in the program's bitmap type. Bytes
// in, bitmap out: another program's bytes, so every field is checked against
// the block before it is used.

#include "bitmap/bitmap.h"
#include "platform/clipboard.h"

#include <cstdint>
#include <optional>
#include <span>

namespace qx::platform {

// What the header says: width, height (top-down or bottom-up alike),
// planes and bits per pixel; nothing when the block holds no usable header.
std::optional<BitmapInfo> DescribeClipboardDib(std::span<const std::uint8_t> dib);

// The image, in the clipboard's own depth where the bitmap type holds it
// (32, 24, 16 at 5-6-5, 8 and 4 bits with their colours) and otherwise in
// the nearest that holds it without loss (1 bit as 4, 16 at 5-5-5 and any
// other colour masks as 24 or 32). Nothing for compressed rows, a depth or
// layout a clipboard bitmap does not have, or a block shorter than its rows.
std::optional<Bitmap> BitmapFromClipboardDib(std::span<const std::uint8_t> dib);

} // namespace qx::platform
