#pragma once

// The owner window of a command's platform dialogs on Win32: the handle of
// the window itself, passed through the core without being looked at.

#include "platform/owner_window.h"

#include <windows.h>

namespace qx::platform {

inline OwnerWindow* OwnerWindowOf(HWND window)
{
    return reinterpret_cast<OwnerWindow*>(window);
}

inline HWND HwndOf(OwnerWindow* owner)
{
    return reinterpret_cast<HWND>(owner);
}

} // namespace qx::platform
