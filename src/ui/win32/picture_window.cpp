#include "ui/win32/picture_window.h"

#include <algorithm>

namespace qx::ui {
namespace {

constexpr wchar_t kClassName[] = L"QXBeta.Picture";
constexpr int kLineStep = 20; // pixels per arrow click or wheel notch

int ScrollPosition(HWND window, int bar)
{
    SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, 0, 0};
    ::GetScrollInfo(window, bar, &info);
    return info.nPos;
}

} // namespace

PictureWindow::PictureWindow(HWND frame, const std::wstring& name)
{
    RECT client{};
    ::GetClientRect(frame, &client);
    // The dialog manager looks for tab stops inside a control parent: the
    // frame, a static, could hold the focus but not scroll.
    ::SetWindowLongW(frame, GWL_STYLE, ::GetWindowLongW(frame, GWL_STYLE) & ~WS_TABSTOP);
    ::SetWindowLongW(frame, GWL_EXSTYLE, ::GetWindowLongW(frame, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
    WNDCLASSEXW windowClass{};
    windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.lpszClassName = kClassName;
    // The title is never drawn: the system's accessible object says it.
    CreateOwned(windowClass, 0, name.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, client.right, client.bottom,
                frame);
}

void PictureWindow::SetImage(const Bitmap& image)
{
    const std::optional<bitmap::PackedDib> dib = bitmap::CreateDibFromBitmap(image, {});
    m_dib = dib ? *dib : bitmap::PackedDib{};
    m_pixelOffset = dib ? bitmap::PixelOffset(m_dib) : 0;
    m_width = dib ? image.width : 0;
    m_height = dib ? image.height : 0;
    m_origin = POINT{};
    UpdateScrollBars();
}

void PictureWindow::SetActualSize(bool actualSize)
{
    m_actualSize = actualSize;
    m_origin = POINT{};
    UpdateScrollBars();
}

void PictureWindow::UpdateScrollBars()
{
    if (!m_window || m_updatingScrollBars) return;
    m_updatingScrollBars = true;
    const HWND window = m_window.get();
    // Each bar shows only where the image is larger than its side; showing
    // one narrows the other side, so the pages are set again until the
    // client area stays as it is.
    const bool scrolls = Scrolls();
    RECT client{};
    ::GetClientRect(window, &client);
    for (int pass = 0; pass < 3; ++pass) {
        SCROLLINFO horizontal{sizeof horizontal, SIF_RANGE | SIF_PAGE | SIF_POS, 0, scrolls ? m_width - 1 : 0,
                              static_cast<UINT>(scrolls ? client.right : 0), static_cast<int>(m_origin.x), 0};
        SCROLLINFO vertical{sizeof vertical, SIF_RANGE | SIF_PAGE | SIF_POS, 0, scrolls ? m_height - 1 : 0,
                            static_cast<UINT>(scrolls ? client.bottom : 0), static_cast<int>(m_origin.y), 0};
        ::SetScrollInfo(window, SB_HORZ, &horizontal, TRUE);
        ::SetScrollInfo(window, SB_VERT, &vertical, TRUE);
        RECT after{};
        ::GetClientRect(window, &after);
        const bool settled = after.right == client.right && after.bottom == client.bottom;
        client = after;
        if (settled) break;
    }
    m_origin = POINT{ScrollPosition(window, SB_HORZ), ScrollPosition(window, SB_VERT)};
    m_updatingScrollBars = false;
    ::InvalidateRect(window, nullptr, FALSE);
}

void PictureWindow::Scroll(int bar, int request, int wheelSteps)
{
    const HWND window = m_window.get();
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    ::GetScrollInfo(window, bar, &info);
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP: position -= kLineStep; break;
    case SB_LINEDOWN: position += kLineStep; break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: position -= wheelSteps * kLineStep; break;
    }
    info.fMask = SIF_POS;
    info.nPos = position;
    ::SetScrollInfo(window, bar, &info, TRUE);
    m_origin = POINT{ScrollPosition(window, SB_HORZ), ScrollPosition(window, SB_VERT)};
    ::InvalidateRect(window, nullptr, FALSE);
}

bool PictureWindow::ScrollByKey(WPARAM key)
{
    if (!Scrolls()) return false;
    switch (key) {
    case VK_LEFT: Scroll(SB_HORZ, SB_LINEUP, 0); return true;
    case VK_RIGHT: Scroll(SB_HORZ, SB_LINEDOWN, 0); return true;
    case VK_UP: Scroll(SB_VERT, SB_LINEUP, 0); return true;
    case VK_DOWN: Scroll(SB_VERT, SB_LINEDOWN, 0); return true;
    case VK_PRIOR: Scroll(SB_VERT, SB_PAGEUP, 0); return true;
    case VK_NEXT: Scroll(SB_VERT, SB_PAGEDOWN, 0); return true;
    case VK_HOME:
        Scroll(SB_HORZ, SB_TOP, 0);
        Scroll(SB_VERT, SB_TOP, 0);
        return true;
    case VK_END:
        Scroll(SB_HORZ, SB_BOTTOM, 0);
        Scroll(SB_VERT, SB_BOTTOM, 0);
        return true;
    default: return false;
    }
}

// Where the image lies in the client area: at its own size from the scroll
// position, or scaled down to fit and centred.
RECT PictureWindow::ShownRect(const RECT& client) const
{
    if (m_actualSize) return RECT{-m_origin.x, -m_origin.y, m_width - m_origin.x, m_height - m_origin.y};
    int width = m_width;
    int height = m_height;
    if (width > client.right || height > client.bottom) {
        // The smaller of the two ratios, in integers.
        if (static_cast<long long>(client.right) * m_height <= static_cast<long long>(client.bottom) * m_width) {
            width = client.right;
            height = std::max(1, ::MulDiv(m_height, client.right, m_width));
        } else {
            height = client.bottom;
            width = std::max(1, ::MulDiv(m_width, client.bottom, m_height));
        }
    }
    const int left = (client.right - width) / 2;
    const int top = (client.bottom - height) / 2;
    return RECT{left, top, left + width, top + height};
}

// The dotted frame of the keyboard focus, one pixel inside the edge, unless
// the user works with the mouse alone (the system then hides focus frames).
void PictureWindow::PaintFocus(HWND window, HDC dc, const RECT& client) const
{
    if (::GetFocus() != window) return;
    if ((::SendMessageW(window, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) != 0) return;
    RECT frame = client;
    ::InflateRect(&frame, -1, -1);
    ::DrawFocusRect(dc, &frame);
}

void PictureWindow::Paint(HWND window)
{
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(window, &paint);
    RECT client{};
    ::GetClientRect(window, &client);
    if (m_dib.empty() || m_width <= 0 || m_height <= 0) {
        ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
        PaintFocus(window, dc, client);
        ::EndPaint(window, &paint);
        return;
    }
    const RECT shown = ShownRect(client);
    // The background around the image, without painting under it (no flicker).
    const int saved = ::SaveDC(dc);
    ::ExcludeClipRect(dc, shown.left, shown.top, shown.right, shown.bottom);
    ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
    ::RestoreDC(dc, saved);
    const int width = shown.right - shown.left;
    const int height = shown.bottom - shown.top;
    if (width == m_width && height == m_height) {
        ::SetDIBitsToDevice(dc, shown.left, shown.top, m_width, m_height, 0, 0, 0, m_height,
                            m_dib.data() + m_pixelOffset, reinterpret_cast<const BITMAPINFO*>(m_dib.data()),
                            DIB_RGB_COLORS);
    } else {
        // Scaled down with averaging, so that text in the screenshot stays legible.
        ::SetStretchBltMode(dc, HALFTONE);
        ::SetBrushOrgEx(dc, 0, 0, nullptr);
        ::StretchDIBits(dc, shown.left, shown.top, width, height, 0, 0, m_width, m_height,
                        m_dib.data() + m_pixelOffset, reinterpret_cast<const BITMAPINFO*>(m_dib.data()),
                        DIB_RGB_COLORS, SRCCOPY);
    }
    PaintFocus(window, dc, client);
    ::EndPaint(window, &paint);
}

LRESULT PictureWindow::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: Paint(window); return 0;
    case WM_ERASEBKGND: return 1; // painted whole in WM_PAINT
    case WM_SIZE: UpdateScrollBars(); return 0;
    case WM_HSCROLL: Scroll(SB_HORZ, LOWORD(wParam), 0); return 0;
    case WM_VSCROLL: Scroll(SB_VERT, LOWORD(wParam), 0); return 0;
    case WM_MOUSEWHEEL:
        if (m_actualSize) Scroll(SB_VERT, -1, GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA);
        return 0;
    // The arrow keys come here only while they scroll; otherwise they move
    // between the dialog's controls as elsewhere.
    case WM_GETDLGCODE: return Scrolls() ? DLGC_WANTARROWS : 0;
    case WM_KEYDOWN:
        if (ScrollByKey(wParam)) return 0;
        return ::DefWindowProcW(window, message, wParam, lParam);
    case WM_LBUTTONDOWN: ::SetFocus(window); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: ::InvalidateRect(window, nullptr, FALSE); return 0;
    case WM_UPDATEUISTATE:
        ::InvalidateRect(window, nullptr, FALSE);
        return ::DefWindowProcW(window, message, wParam, lParam);
    case WM_NCDESTROY: Forget(); return ::DefWindowProcW(window, message, wParam, lParam);
    default: return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace qx::ui
