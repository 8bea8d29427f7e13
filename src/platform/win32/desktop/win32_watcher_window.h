#pragma once

// The watcher window on Win32: a top-level window of class and title
// "QXBêta" with icon 128, created minimised over the primary monitor, that
// lives as a taskbar button. The tester cannot restore it (WM_QUERYOPEN is
// refused); closing it ends the program. It is also the window the
// clipboard's change notices arrive at (win32_clipboard.h) and the one a
// second copy of the program finds (win32_single_instance.h).

#include "platform/watcher_window.h"
#include "platform/win32/desktop/owned_window.h"

#include <functional>
#include <string>

namespace qx::platform {

class Win32WatcherWindow final : public WatcherWindow, private OwnedWindow {
public:
    Win32WatcherWindow() = default;
    // Destroys the window without telling anyone: the program is ending.
    ~Win32WatcherWindow() override = default;

    bool Create(ScreenRect screen, std::function<void()> onClosed) override;
    void Show(WatcherShow show) override;
    void Raise() override;

    // Null until Create succeeded, and again once the window is destroyed.
    HWND Handle() const { return m_window.get(); }

    // Runs for every WM_CLIPBOARDUPDATE; an empty function stops it.
    void SetClipboardListener(std::function<void()> onUpdate) { m_onClipboardUpdate = std::move(onUpdate); }

    // "QXBêta": the window's class name and title alike.
    static const std::wstring& Name();

private:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    std::function<void()> m_onClosed;
    std::function<void()> m_onClipboardUpdate;
};

} // namespace qx::platform
