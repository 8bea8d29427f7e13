#pragma once

// Where the mouse pointer is in the window system's own pixels. Qt hands a
// scaled desktop's mouse positions over in whole logical units, which at a
// factor such as 1.5 reach only two device pixels in three; the pick asks
// the X server instead, so that every pixel of the image can be picked.

#include <optional>

namespace qx::platform {

struct NativePoint {
    int x = 0;
    int y = 0;
};

// The pointer on the X server's root window; nothing on other platforms.
std::optional<NativePoint> NativePointerPosition();

} // namespace qx::platform
