#pragma once

// The screen and the other programs' windows on Win32, in device pixels:
// the program is per-monitor DPI aware (its manifest), so monitors, the
// virtual screen and window rectangles are the pixels a screenshot has.

#include "platform/desktop.h"

#include <windows.h>

namespace qx::platform {

class Win32Desktop final : public Desktop {
public:
    // Every monitor (EnumDisplayMonitors), the primary one first, then the
    // whole virtual screen.
    std::vector<ScreenArea> ScreenAreas() const override;

    WindowHandle ForegroundWindow() const override;
    bool IsWindow(WindowHandle window) const override;
    void SetForegroundWindow(WindowHandle window) override;

    // GetWindowRect.
    std::optional<Size> OuterSize(WindowHandle window) const override;
    // GetWindowRect and, where the desktop window manager reports one that
    // differs, the visible frame (DWMWA_EXTENDED_FRAME_BOUNDS).
    std::vector<Size> WindowImageSizes(WindowHandle window) const override;

    void PlayAsteriskSound() override;
};

HWND ToHwnd(WindowHandle window);
WindowHandle FromHwnd(HWND window);

} // namespace qx::platform
