#pragma once

// The bitmap file of a bitmap as bytes, and written into a file, for the
// bitmap file tests.

#include "bitmap/screen_bitmap_file.h"

#include <fstream>
#include <string>
#include <vector>

namespace qx::test {

inline std::vector<std::uint8_t> BitmapFileBytes(const Bitmap& bitmap)
{
    return bitmap::ScreenBitmapFile(bitmap).value_or(std::vector<std::uint8_t>{});
}

inline bool WriteBitmapFile(const Bitmap& bitmap, const std::string& path)
{
    const std::optional<std::vector<std::uint8_t>> bytes = bitmap::ScreenBitmapFile(bitmap);
    if (!bytes) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    return static_cast<bool>(out.flush());
}

} // namespace qx::test
