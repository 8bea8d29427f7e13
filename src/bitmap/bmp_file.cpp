#include "bitmap/bmp_file.h"

#include "bitmap/info_header.h"

#include <algorithm>
#include <array>

namespace qx::bitmap {

std::array<std::uint8_t, kFileHeaderSize> BuildBmpFileHeader(const BmpImage& image)
{
    const std::uint32_t pixelBytes = GetInfoHeader(image.header).sizeImage; // the block may be left to the writer
    const Colours colours = image.colours;
    const auto offBits =
        static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize + ColourTableEntries(colours) * kColourEntrySize);
    std::array<std::uint8_t, kFileHeaderSize> header{};
    PutLe16(header, kOffType, kTypeBm);
    PutLe32(header, kOffFileSize, pixelBytes + offBits);
    PutLe16(header, kOffReserved1, 0);
    PutLe16(header, kOffReserved2, 0);
    PutLe32(header, kOffPixelOffset, offBits);
    return header;
}

std::vector<std::uint8_t> BuildBmpFile(const BmpImage& image)
{
    const auto fileHeader = BuildBmpFileHeader(image);
    // Copied into place: mingw's GCC 12 takes the inserts for overflows.
    std::vector<std::uint8_t> file(fileHeader.size() + image.header.size() + image.pixels.size());
    auto out = std::copy(fileHeader.begin(), fileHeader.end(), file.begin());
    out = std::copy(image.header.begin(), image.header.end(), out);
    std::copy(image.pixels.begin(), image.pixels.end(), out);
    return file;
}

} // namespace qx::bitmap
