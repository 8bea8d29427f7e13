#include "platform/win32/desktop/win32_watcher_window.h"

#include "platform/win32/desktop/resource_ids.h"
#include "platform/win32/desktop/wide_cp1252.h"
#include "resources/product_mark.h"
#include "text/cp1252.h"

namespace qx::platform {

const std::wstring& Win32WatcherWindow::Name()
{
    static const std::wstring name = WideFromCp1252(text::Utf8ToCp1252(res::kProductName));
    return name;
}

bool Win32WatcherWindow::Create(ScreenRect screen, std::function<void()> onClosed)
{
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(kIconApp));
    windowClass.hIconSm = static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(kIconApp), IMAGE_ICON,
                                                          ::GetSystemMetrics(SM_CXSMICON),
                                                          ::GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = Name().c_str();
    m_onClosed = std::move(onClosed);
    constexpr DWORD kStyle = WS_MINIMIZE | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    return CreateOwned(windowClass, 0, Name().c_str(), kStyle, screen.x, screen.y, screen.width, screen.height);
}

void Win32WatcherWindow::Show(WatcherShow show)
{
    if (!m_window) return;
    if (show == WatcherShow::Minimized) {
        ::ShowWindow(m_window.get(), SW_SHOW);
        return;
    }
    // Minimised without being activated first, so that hiding it takes no
    // focus from the tester's window.
    ::ShowWindow(m_window.get(), SW_SHOWMINNOACTIVE);
    ::ShowWindow(m_window.get(), SW_HIDE);
}

void Win32WatcherWindow::Raise()
{
    if (m_window) ::SetWindowPos(m_window.get(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

LRESULT Win32WatcherWindow::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLIPBOARDUPDATE:
        if (m_onClipboardUpdate) m_onClipboardUpdate();
        return 0;
    case WM_QUERYOPEN:
        // A taskbar click never restores the window.
        return FALSE;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_DESTROY: {
        Forget();
        if (m_onClosed) m_onClosed();
        return 0;
    }
    default:
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace qx::platform
