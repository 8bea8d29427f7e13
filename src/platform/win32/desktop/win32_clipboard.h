#pragma once

// The clipboard on Win32. The watcher window is on the system's list of
// clipboard format listeners (AddClipboardFormatListener), so every change
// of the clipboard reaches it as WM_CLIPBOARDUPDATE. Images are read as the
// packed bitmap CF_DIB, which the system also makes from a CF_BITMAP, in
// the format they were put there in.

#include "platform/clipboard.h"
#include "platform/win32/desktop/win32_watcher_window.h"

namespace qx::platform {

class Win32Clipboard final : public Clipboard {
public:
    explicit Win32Clipboard(Win32WatcherWindow& window) : m_window(window) {}
    ~Win32Clipboard() override;
    Win32Clipboard(const Win32Clipboard&) = delete;
    Win32Clipboard& operator=(const Win32Clipboard&) = delete;

    std::optional<BitmapInfo> BitmapDescription() const override;
    std::optional<Bitmap> CopyBitmap() const override;

    // The watcher window must exist.
    void Watch(std::function<void()> onChange) override;
    void StopWatching() override;

private:
    Win32WatcherWindow& m_window;
    HWND m_listening = nullptr;
};

} // namespace qx::platform
