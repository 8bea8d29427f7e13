// Puts a screenshot on the clipboard as Print Screen does: a packed bitmap
// (CF_DIB) of WIDTH by HEIGHT pixels at BITS per pixel (24 or 32) holding
// the test pattern.
//   put_screenshot WIDTH HEIGHT [BITS]
// Or as Alt+Print Screen does: opens a window of WIDTH by HEIGHT, brings it
// to the foreground, puts an image of its outer size on the clipboard and
// stays until it is ended.
//   put_screenshot --window WIDTH HEIGHT

#include "screenshot_pattern.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int PutImage(int width, int height, int bits);

// A plain top-level window in the foreground, as the tester's work is.
HWND OpenForegroundWindow(int width, int height)
{
    const HWND window = ::CreateWindowExW(0, L"STATIC", L"Travail du testeur", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                          100, 80, width, height, nullptr, nullptr, nullptr, nullptr);
    ::SetForegroundWindow(window);
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) ::DispatchMessageW(&message);
    return window;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && std::strcmp(argv[1], "--window") == 0) {
        const HWND window = OpenForegroundWindow(std::atoi(argv[2]), std::atoi(argv[3]));
        RECT outer;
        ::GetWindowRect(window, &outer);
        const int status = PutImage(outer.right - outer.left, outer.bottom - outer.top, 32);
        if (status != 0) return status;
        std::fflush(stdout);
        MSG message;
        while (::GetMessageW(&message, nullptr, 0, 0) > 0) ::DispatchMessageW(&message);
        return 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: put_screenshot WIDTH HEIGHT [BITS] | --window WIDTH HEIGHT\n");
        return 64;
    }
    const int bits = argc > 3 ? std::atoi(argv[3]) : 32;
    return PutImage(std::atoi(argv[1]), std::atoi(argv[2]), bits);
}

namespace {

int PutImage(int width, int height, int bits)
{
    if (width <= 0 || height <= 0 || (bits != 24 && bits != 32)) return 64;
    const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    const std::size_t size = sizeof(BITMAPINFOHEADER) + stride * height;
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (memory == nullptr) return 70;
    auto* block = static_cast<unsigned char*>(::GlobalLock(memory));
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height; // bottom-up, as the system makes it
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bits);
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(stride * height);
    std::memcpy(block, &header, sizeof header);
    unsigned char* rows = block + sizeof header;
    const int step = bits / 8;
    for (int y = 0; y < height; ++y) {
        unsigned char* row = rows + stride * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const qx::win32_test::PatternColor color = qx::win32_test::PatternAt(x, y);
            row[x * step] = color.blue;
            row[x * step + 1] = color.green;
            row[x * step + 2] = color.red;
        }
    }
    ::GlobalUnlock(memory);

    // The clipboard needs an owner window for SetClipboardData to be taken.
    const HWND owner = ::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    for (int attempt = 0; attempt < 50 && ::OpenClipboard(owner) == FALSE; ++attempt) ::Sleep(20);
    ::EmptyClipboard();
    const bool put = ::SetClipboardData(CF_DIB, memory) != nullptr;
    ::CloseClipboard();
    ::DestroyWindow(owner);
    if (!put) {
        ::GlobalFree(memory);
        std::fprintf(stderr, "put_screenshot: SetClipboardData failed (%lu)\n", ::GetLastError());
        return 70;
    }
    std::printf("put %dx%d %d\n", width, height, bits);
    return 0;
}

} // namespace
