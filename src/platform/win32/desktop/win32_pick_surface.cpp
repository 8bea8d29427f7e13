#include "platform/win32/desktop/win32_pick_surface.h"

#include "bitmap/packed_dib.h"
#include "platform/win32/desktop/resource_ids.h"
#include "platform/win32/desktop/wide_cp1252.h"

#include <optional>
#include <string>

#include <windowsx.h>

namespace qx::platform {
namespace {

constexpr wchar_t kClassName[] = L"QXBeta.Pick";
// The hint is shown this long, then keeps out of the way.
constexpr UINT_PTR kHintTimer = 1;
constexpr UINT kHintShownForMs = 8000;

std::optional<PickKey> KeyOf(WPARAM key)
{
    switch (key) {
    case VK_LEFT: return PickKey::Left;
    case VK_RIGHT: return PickKey::Right;
    case VK_UP: return PickKey::Up;
    case VK_DOWN: return PickKey::Down;
    case VK_RETURN: return PickKey::Enter;
    case VK_ESCAPE: return PickKey::Escape;
    case VK_SPACE: return PickKey::Space;
    case VK_BACK: return PickKey::Undo;
    case 'Z': return ::GetKeyState(VK_CONTROL) < 0 ? std::optional(PickKey::Undo) : std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

bool Win32PickSurface::Create()
{
    WNDCLASSEXW windowClass{};
    windowClass.hCursor = ::LoadCursorW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kCursorPick));
    windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = kClassName;
    return CreateOwned(windowClass, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"", WS_POPUP, 0, 0, 1, 1);
}

void Win32PickSurface::Show(const Bitmap& image, ImagePlacement placement, const ScreenArea& over)
{
    if (!m_window && !Create()) return;
    const std::optional<bitmap::PackedDib> dib = bitmap::CreateDibFromBitmap(image, {});
    m_dib = dib ? *dib : std::vector<std::uint8_t>{};
    m_bitsOffset = dib ? bitmap::PixelOffset(m_dib) : 0;
    m_image = Size{image.width, image.height};
    // A screen's image covers the area; a window's image lies at its top
    // left on white, at the same scale.
    m_areaImage = placement == ImagePlacement::CoversArea ? m_image : over.image;
    ::SetWindowPos(m_window.get(), HWND_TOPMOST, over.area.x, over.area.y, over.area.width, over.area.height,
                   SWP_SHOWWINDOW);
    ::InvalidateRect(m_window.get(), nullptr, TRUE);
    ::UpdateWindow(m_window.get());
    ::SetForegroundWindow(m_window.get());
}

void Win32PickSurface::Hide()
{
    if (!m_window) return;
    m_retiring = true;
    ::ShowWindow(m_window.get(), SW_HIDE);
    m_retiring = false;
}

const wchar_t* Win32PickSurface::ClassName()
{
    return kClassName;
}

HWND Win32PickSurface::Window() const
{
    return m_window && ::IsWindowVisible(m_window.get()) != FALSE ? m_window.get() : nullptr;
}

void Win32PickSurface::RunPick(PickEvents& events)
{
    const HWND window = Window();
    if (window == nullptr) {
        events.OnSurfaceLost();
        return;
    }
    m_events = &events;
    ::SetFocus(window);
    m_hintShown = !events.View().hint.empty();
    if (m_hintShown) ::SetTimer(window, kHintTimer, kHintShownForMs, nullptr);
    ::InvalidateRect(window, nullptr, FALSE);
    const HWND previousCapture = ::SetCapture(window);
    // While the mouse is held no WM_SETCURSOR comes: the cursor is set here.
    const HCURSOR previousCursor =
        ::SetCursor(::LoadCursorW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kCursorPick)));
    MSG message;
    while (events.IsPicking()) {
        // The surface's messages only: the rest of the program waits.
        const BOOL got = ::GetMessageW(&message, window, 0, 0);
        if (got <= 0) {
            if (got == 0) ::PostQuitMessage(static_cast<int>(message.wParam));
            events.OnSurfaceLost();
            break;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    ::KillTimer(window, kHintTimer);
    m_hintShown = false;
    ::SetCursor(previousCursor);
    if (previousCapture != nullptr) {
        ::SetCapture(previousCapture);
    } else {
        ::ReleaseCapture();
    }
    m_events = nullptr;
}

LRESULT Win32PickSurface::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: {
        if (m_events == nullptr || !m_events->IsPicking()) return 0;
        const Pixel pixel = ImagePixel(window, lParam);
        Report(window, [&](PickEvents& events) {
            if (message == WM_LBUTTONDOWN) events.OnLeftButtonDown(pixel.x, pixel.y);
            if (message == WM_MOUSEMOVE) events.OnPointerMove(pixel.x, pixel.y);
            if (message == WM_LBUTTONUP) events.OnLeftButtonUp(pixel.x, pixel.y);
        });
        return 0;
    }
    case WM_RBUTTONUP:
        if (m_events != nullptr && m_events->IsPicking())
            Report(window, [](PickEvents& events) { events.OnRightButtonUp(); });
        return 0;
    case WM_KEYDOWN: {
        const std::optional<PickKey> key = KeyOf(wParam);
        if (m_events == nullptr || !m_events->IsPicking() || !key) break;
        const bool shift = ::GetKeyState(VK_SHIFT) < 0;
        const IncidentPoint before = m_events->View().pointer;
        Report(window, [&](PickEvents& events) { events.OnKey(*key, shift); });
        if (m_events->IsPicking() && m_events->View().pointer != before) {
            // The mouse pointer follows the keys, so the cursor shows the
            // pointer the pick holds.
            RECT client;
            ::GetClientRect(window, &client);
            const IncidentPoint point = m_events->View().pointer;
            POINT screen{::MulDiv(point.x, client.right, m_areaImage.width),
                         ::MulDiv(point.y, client.bottom, m_areaImage.height)};
            ::ClientToScreen(window, &screen);
            ::SetCursorPos(screen.x, screen.y);
        }
        return 0;
    }
    case WM_TIMER:
        if (wParam != kHintTimer) break;
        ::KillTimer(window, kHintTimer);
        m_hintShown = false;
        ::InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_SHOWWINDOW:
        if (wParam == FALSE && !m_retiring && m_events != nullptr) m_events->OnSurfaceLost();
        break;
    case WM_CLOSE:
        if (m_events != nullptr) m_events->OnSurfaceLost();
        return 0;
    case WM_DESTROY:
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        static_cast<void>(m_window.release());
        if (m_events != nullptr) m_events->OnSurfaceLost();
        return 0;
    default:
        break;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

void Win32PickSurface::Paint(HWND window)
{
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(window, &paint);
    RECT client;
    ::GetClientRect(window, &client);
    ::FillRect(dc, &client, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    if (!m_dib.empty() && m_areaImage.width > 0 && m_areaImage.height > 0) {
        // Image pixels to client pixels: one to one unless the system scales.
        const int width = ::MulDiv(m_image.width, client.right, m_areaImage.width);
        const int height = ::MulDiv(m_image.height, client.bottom, m_areaImage.height);
        ::SetStretchBltMode(dc, COLORONCOLOR);
        ::StretchDIBits(dc, 0, 0, width, height, 0, 0, m_image.width, m_image.height, m_dib.data() + m_bitsOffset,
                        reinterpret_cast<const BITMAPINFO*>(m_dib.data()), DIB_RGB_COLORS, SRCCOPY);
    }
    if (m_events != nullptr) {
        const PickView& view = m_events->View();
        for (const bitmap::ImageRect& mask : view.masks) {
            const RECT rect = ClientRect(window, mask);
            ::FillRect(dc, &rect, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
        }
        if (view.outline) {
            const RECT rect = ClientRect(window, *view.outline);
            ::FrameRect(dc, &rect, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
        }
        if (m_hintShown && !view.hint.empty()) {
            // At the top edge, on a pale box that keeps it readable on any image.
            const std::wstring hint = WideFromCp1252(view.hint);
            RECT box{client.right / 6, 8, client.right - client.right / 6, 8};
            ::DrawTextW(dc, hint.c_str(), static_cast<int>(hint.size()), &box, DT_CALCRECT | DT_CENTER | DT_WORDBREAK);
            const int shift = (client.right - box.right - box.left) / 2;
            ::OffsetRect(&box, shift, 0);
            RECT frame{box.left - 8, box.top - 4, box.right + 8, box.bottom + 4};
            ::FillRect(dc, &frame, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
            ::FrameRect(dc, &frame, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
            ::SetBkMode(dc, TRANSPARENT);
            ::DrawTextW(dc, hint.c_str(), static_cast<int>(hint.size()), &box, DT_CENTER | DT_WORDBREAK);
        }
    }
    ::EndPaint(window, &paint);
}

Pixel Win32PickSurface::ImagePixel(HWND window, LPARAM position) const
{
    RECT client;
    ::GetClientRect(window, &client);
    // Client pixels are device pixels here; the fraction of the surface
    // still gives the right image pixel should the system scale it.
    return SurfacePixel(GET_X_LPARAM(position), GET_Y_LPARAM(position), client.right, client.bottom, m_areaImage);
}

RECT Win32PickSurface::ClientRect(HWND window, const bitmap::ImageRect& rect) const
{
    RECT client;
    ::GetClientRect(window, &client);
    if (m_areaImage.width <= 0 || m_areaImage.height <= 0) return RECT{};
    const auto x = [&](int value) { return ::MulDiv(value, client.right, m_areaImage.width); };
    const auto y = [&](int value) { return ::MulDiv(value, client.bottom, m_areaImage.height); };
    return RECT{x(rect.left), y(rect.top), x(rect.right), y(rect.bottom)};
}

void Win32PickSurface::Report(HWND window, const auto& report)
{
    report(*m_events);
    ::InvalidateRect(window, nullptr, FALSE);
}

} // namespace qx::platform
