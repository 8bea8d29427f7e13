#pragma once

// The picture control on Win32: a child window of our own over the
// template's sunken frame that shows its image scaled down to fit (never
// enlarged), or at its own size with scroll bars. It takes the frame's place
// in the tab order and its name, so that the arrow keys, Page Up/Down and
// Home/End scroll it from the keyboard.

#include <string>

#include "bitmap/bitmap.h"
#include "bitmap/packed_dib.h"
#include "platform/win32/desktop/owned_window.h"

namespace qx::ui {

class PictureWindow final : private platform::OwnedWindow {
public:
    // Fills the client area of `frame`; `name` is what a screen reader says
    // for it (the frame's label).
    PictureWindow(HWND frame, const std::wstring& name);

    void SetImage(const Bitmap& image);
    void SetActualSize(bool actualSize);

private:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HWND window);
    // The scroll bars for the image at its own size, none when fitted.
    void UpdateScrollBars();
    void Scroll(int bar, int request, int wheelSteps);
    // False for a key that does not scroll the image at its own size.
    bool ScrollByKey(WPARAM key);
    bool Scrolls() const { return m_actualSize && !m_dib.empty(); }
    void PaintFocus(HWND window, HDC dc, const RECT& client) const;
    RECT ShownRect(const RECT& client) const;

    bitmap::PackedDib m_dib;
    std::size_t m_pixelOffset = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_actualSize = false;
    bool m_updatingScrollBars = false; // the bars' own resizing comes back as WM_SIZE
    POINT m_origin{}; // the image pixel at the top left, at its own size
};

} // namespace qx::ui
