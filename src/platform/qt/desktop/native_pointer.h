#pragma once

// Where the mouse pointer is now in the window system's own pixels. Qt's
// cursor position on a scaled desktop is in whole logical units, which at a
// factor such as 1.5 reach only two device pixels in three; the pick asks
// the X server instead where its point starts.

#include <optional>

namespace qx::platform {

struct NativePoint {
    int x = 0;
    int y = 0;
};

// The pointer on the X server's root window; nothing on other platforms.
std::optional<NativePoint> NativePointerPosition();

} // namespace qx::platform
