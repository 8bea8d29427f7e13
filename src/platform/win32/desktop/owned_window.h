#pragma once

// A window of the program's own whose messages a member of its owner handles:
// the owner is found through the window's user data, set as the window is
// created and cleared before the window goes, so that no message reaches an
// owner that is being destroyed.

#include "platform/win32/desktop/gdi_handles.h"

namespace qx::platform {

class OwnedWindow {
public:
    OwnedWindow(const OwnedWindow&) = delete;
    OwnedWindow& operator=(const OwnedWindow&) = delete;

protected:
    OwnedWindow() = default;
    ~OwnedWindow();

    // Registers the class (one already registered by an earlier window of
    // this process serves again; its procedure is filled in here) and
    // creates the window, owned by m_window, as a child of `parent` when
    // there is one. False when there is none.
    bool CreateOwned(WNDCLASSEXW windowClass, DWORD exStyle, const wchar_t* title, DWORD style, int x, int y,
                     int width, int height, HWND parent = nullptr);
    // The window is being destroyed by the system: its messages stop here
    // and the owner no longer destroys it.
    void Forget();

    virtual LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;

    UniqueWindow m_window;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

} // namespace qx::platform
