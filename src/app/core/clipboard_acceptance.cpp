#include "app/core/clipboard_acceptance.h"

#include <algorithm>

namespace qx::app {

namespace {

std::vector<platform::Size> ForegroundImageSizes(const platform::Desktop& desktop,
                                                 platform::WindowHandle foreground)
{
    if (foreground == platform::kNoWindow) return {};
    return desktop.WindowImageSizes(foreground);
}

} // namespace

std::optional<AcceptedCapture> AcceptClipboardBitmap(const platform::BitmapInfo& bitmap,
                                                     const platform::Desktop& desktop)
{
    const platform::Size size{bitmap.width, bitmap.height};
    const std::vector<platform::ScreenArea> areas = desktop.ScreenAreas();
    const auto shown = std::ranges::find(areas, size, &platform::ScreenArea::image);
    if (shown != areas.end()) return AcceptedCapture{platform::kNoWindow, *shown};
    if (areas.empty()) return std::nullopt;

    const platform::WindowHandle foreground = desktop.ForegroundWindow();
    const std::vector<platform::Size> windowSizes = ForegroundImageSizes(desktop, foreground);
    if (std::ranges::find(windowSizes, size) == windowSizes.end()) return std::nullopt;
    return AcceptedCapture{foreground, areas.front()};
}

std::vector<platform::Size> AcceptedSizes(const platform::Desktop& desktop)
{
    std::vector<platform::Size> sizes;
    const auto add = [&sizes](platform::Size size) {
        if (std::ranges::find(sizes, size) == sizes.end()) sizes.push_back(size);
    };
    for (const platform::ScreenArea& area : desktop.ScreenAreas()) add(area.image);
    for (const platform::Size& size : ForegroundImageSizes(desktop, desktop.ForegroundWindow())) add(size);
    return sizes;
}

} // namespace qx::app
