#include "platform/win32/desktop/win32_desktop.h"

#include <dwmapi.h>

#include <algorithm>

namespace qx::platform {
namespace {

ScreenArea AreaOf(const RECT& rect)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    return ScreenArea{Size{width, height}, ScreenRect{rect.left, rect.top, width, height}};
}

struct Monitors {
    std::vector<ScreenArea> primary;
    std::vector<ScreenArea> others;
};

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data)
{
    auto* monitors = reinterpret_cast<Monitors*>(data);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (::GetMonitorInfoW(monitor, &info) == FALSE) return TRUE;
    ((info.dwFlags & MONITORINFOF_PRIMARY) != 0 ? monitors->primary : monitors->others).push_back(AreaOf(info.rcMonitor));
    return TRUE;
}

} // namespace

HWND ToHwnd(WindowHandle window)
{
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
}

WindowHandle FromHwnd(HWND window)
{
    return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(window));
}

std::vector<ScreenArea> Win32Desktop::ScreenAreas() const
{
    Monitors monitors;
    ::EnumDisplayMonitors(nullptr, nullptr, &CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
    std::vector<ScreenArea> areas = std::move(monitors.primary);
    areas.insert(areas.end(), monitors.others.begin(), monitors.others.end());
    const RECT virtualScreen{::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_YVIRTUALSCREEN),
                             ::GetSystemMetrics(SM_XVIRTUALSCREEN) + ::GetSystemMetrics(SM_CXVIRTUALSCREEN),
                             ::GetSystemMetrics(SM_YVIRTUALSCREEN) + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    if (virtualScreen.right > virtualScreen.left && virtualScreen.bottom > virtualScreen.top) {
        areas.push_back(AreaOf(virtualScreen));
    }
    return areas;
}

WindowHandle Win32Desktop::ForegroundWindow() const
{
    return FromHwnd(::GetForegroundWindow());
}

bool Win32Desktop::IsWindow(WindowHandle window) const
{
    return window != kNoWindow && ::IsWindow(ToHwnd(window)) != FALSE;
}

void Win32Desktop::SetForegroundWindow(WindowHandle window)
{
    ::SetForegroundWindow(ToHwnd(window));
}

std::optional<Size> Win32Desktop::OuterSize(WindowHandle window) const
{
    RECT rect;
    if (window == kNoWindow || ::GetWindowRect(ToHwnd(window), &rect) == FALSE) return std::nullopt;
    return Size{rect.right - rect.left, rect.bottom - rect.top};
}

std::vector<Size> Win32Desktop::WindowImageSizes(WindowHandle window) const
{
    std::vector<Size> sizes = Desktop::WindowImageSizes(window);
    if (sizes.empty()) return sizes;
    RECT frame;
    if (::DwmGetWindowAttribute(ToHwnd(window), DWMWA_EXTENDED_FRAME_BOUNDS, &frame, sizeof frame) == S_OK) {
        const Size visible{frame.right - frame.left, frame.bottom - frame.top};
        if (visible.width > 0 && visible.height > 0 && std::ranges::find(sizes, visible) == sizes.end()) {
            sizes.push_back(visible);
        }
    }
    return sizes;
}

void Win32Desktop::PlayAsteriskSound()
{
    ::MessageBeep(MB_ICONASTERISK);
}

} // namespace qx::platform
