#pragma once

// The pick surface on Win32: a topmost pop-up window without a frame over
// the monitor (or the virtual screen) the image shows, in device pixels,
// showing the image, the tester's masks and the pick's hint under cursor
// 133. While a pick runs it holds the mouse and the keyboard and only its own
// messages are dispatched; every other window of the program waits, as does
// every posted task.

#include "platform/pick_surface.h"
#include "platform/surface_pixel.h"
#include "platform/win32/desktop/owned_window.h"

#include <cstdint>
#include <vector>

namespace qx::platform {

class Win32PickSurface final : public PickSurface, private OwnedWindow {
public:
    Win32PickSurface() = default;

    void Show(const Bitmap& image, ImagePlacement placement, const ScreenArea& over) override;
    void Hide() override;
    void RunPick(PickEvents& events) override;

    // The surface while it is shown, else null.
    HWND Window() const;

    // The surface's window class, by which another program finds it.
    static const wchar_t* ClassName();

private:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HWND window);
    bool Create();
    // Client pixels to image pixels and back, at the scale the area shows.
    Pixel ImagePixel(HWND window, LPARAM position) const;
    RECT ClientRect(HWND window, const bitmap::ImageRect& rect) const;
    // Reports to the pick, then shows its view; a pointer moved by the keys
    // takes the mouse pointer along.
    void Report(HWND window, const auto& report);

    std::vector<std::uint8_t> m_dib;
    std::size_t m_bitsOffset = 0;
    Size m_image;
    Size m_areaImage;
    PickEvents* m_events = nullptr;
    bool m_retiring = false;
    bool m_hintShown = false;
};

} // namespace qx::platform
