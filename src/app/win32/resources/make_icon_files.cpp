// Writes icon 128 and cursor 133 of the program as the icon and cursor files
// the resource compiler takes, from the pictures the resources hold as data:
//   make_icon_files OUTDIR   ->   OUTDIR/qxbeta.ico, OUTDIR/pick.cur
// Built and run on the build machine, before the Windows program is linked.

#include "resources/app_icon.h"
#include "resources/cursor_pick.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(Bytes& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// A mask row of 32 pixels, leftmost pixel in the high bit of the first byte.
void PutMaskRow(Bytes& out, std::uint32_t row)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(row >> shift));
}

// The info header of an icon or cursor image: twice the height, for the
// colour rows and the mask rows.
void PutInfoHeader(Bytes& out, int size, int bitsPerPixel, std::uint32_t imageBytes, std::uint32_t colors)
{
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(size));
    Put32(out, static_cast<std::uint32_t>(2 * size));
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(bitsPerPixel));
    Put32(out, 0);
    Put32(out, imageBytes);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, colors);
    Put32(out, 0);
}

// The directory of a one-image file: type 1 icon, 2 cursor. For a cursor
// the two fields after the colour count hold the hot spot.
Bytes Directory(int type, int size, std::uint32_t colors, std::uint32_t field1, std::uint32_t field2,
                std::uint32_t imageBytes)
{
    Bytes out;
    Put16(out, 0);
    Put16(out, static_cast<std::uint32_t>(type));
    Put16(out, 1);
    out.push_back(static_cast<std::uint8_t>(size));
    out.push_back(static_cast<std::uint8_t>(size));
    out.push_back(static_cast<std::uint8_t>(colors));
    out.push_back(0);
    Put16(out, field1);
    Put16(out, field2);
    Put32(out, imageBytes);
    Put32(out, 6 + 16);
    return out;
}

Bytes IconFile()
{
    constexpr int n = qx::res::kAppIconSize;
    const qx::res::IconPixels& pixels = qx::res::AppIconPixels();
    Bytes image;
    constexpr std::uint32_t colorBytes = n * n * 4;
    constexpr std::uint32_t maskBytes = n * 4;
    PutInfoHeader(image, n, 32, colorBytes + maskBytes, 0);
    for (int y = n - 1; y >= 0; --y) {
        for (int x = 0; x < n; ++x) Put32(image, pixels[static_cast<std::size_t>(y * n + x)]);
    }
    for (int y = n - 1; y >= 0; --y) {
        std::uint32_t transparent = 0;
        for (int x = 0; x < n; ++x) {
            if ((pixels[static_cast<std::size_t>(y * n + x)] >> 24) == 0) transparent |= 0x80000000u >> x;
        }
        PutMaskRow(image, transparent);
    }
    Bytes file = Directory(1, n, 0, 1, 32, static_cast<std::uint32_t>(image.size()));
    file.insert(file.end(), image.begin(), image.end());
    return file;
}

Bytes CursorFile()
{
    constexpr int n = qx::res::kPickCursorSize;
    const qx::res::CursorMasks& masks = qx::res::PickCursorMasks();
    Bytes image;
    PutInfoHeader(image, n, 1, 2 * n * 4, 2);
    Put32(image, 0x00000000); // colour 0: black
    Put32(image, 0x00FFFFFF); // colour 1: white
    for (int y = n - 1; y >= 0; --y) PutMaskRow(image, masks.xorMask[static_cast<std::size_t>(y)]);
    for (int y = n - 1; y >= 0; --y) PutMaskRow(image, masks.andMask[static_cast<std::size_t>(y)]);
    Bytes file = Directory(2, n, 2, static_cast<std::uint32_t>(qx::res::kPickCursorHotSpot.x),
                           static_cast<std::uint32_t>(qx::res::kPickCursorHotSpot.y),
                           static_cast<std::uint32_t>(image.size()));
    file.insert(file.end(), image.begin(), image.end());
    return file;
}

bool Write(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon_files OUTDIR\n");
        return 64;
    }
    const std::string dir = argv[1];
    if (!Write(dir + "/qxbeta.ico", IconFile()) || !Write(dir + "/pick.cur", CursorFile())) {
        std::fprintf(stderr, "make_icon_files: cannot write into %s\n", argv[1]);
        return 73;
    }
    return 0;
}
