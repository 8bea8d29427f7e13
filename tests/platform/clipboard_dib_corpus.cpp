// Writes the clipboard bitmap reader's fuzz corpus into DIR: one block of
// each layout programs put on the Windows clipboard.
#include "support/dib_builder.h"

#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 2) return 64;
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const auto pixel = [](int x, int y) { return static_cast<std::uint32_t>(x * 0x010203 + y * 0x30201); };
    const qx::test::DibShape shapes[] = {
        {7, 5, 32},
        {7, -5, 32},
        {7, 5, 32, 3, 40, 0, 1, {0xFF, 0xFF00, 0xFF0000}},
        {7, 5, 32, 3, 124, 0, 1, {0xFF0000, 0xFF00, 0xFF}},
        {7, 5, 24},
        {7, 5, 16},
        {7, 5, 16, 3, 40, 0, 1, {0xF800, 0x07E0, 0x001F}},
        {7, 5, 8, 0, 40, 3, 1, {}, {0x000000, 0xFF0000, 0x00FF00}},
        {7, 5, 4, 0, 40, 0, 1, {}, std::vector<std::uint32_t>(16, 0x808080)},
        {9, 5, 1, 0, 40, 0, 1, {}, {0x000000, 0xFFFFFF}},
    };
    int n = 0;
    for (const auto& shape : shapes) {
        const std::vector<std::uint8_t> dib = qx::test::BuildDib(shape, pixel);
        std::ofstream(dir / ("dib" + std::to_string(n++) + ".bin"), std::ios::binary)
            .write(reinterpret_cast<const char*>(dib.data()), static_cast<std::streamsize>(dib.size()));
    }
    return 0;
}
