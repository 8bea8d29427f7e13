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

Win32WatcherWindow::~Win32WatcherWindow()
{
    if (m_window) ::SetWindowLongPtrW(m_window.get(), GWLP_USERDATA, 0);
}

bool Win32WatcherWindow::Create(ScreenRect screen, std::function<void()> onClosed)
{
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &Win32WatcherWindow::WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(kIconApp));
    windowClass.hIconSm = static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(kIconApp), IMAGE_ICON,
                                                          ::GetSystemMetrics(SM_CXSMICON),
                                                          ::GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = Name().c_str();
    if (::RegisterClassExW(&windowClass) == 0) return false;

    m_onClosed = std::move(onClosed);
    constexpr DWORD kStyle = WS_MINIMIZE | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    m_window.reset(::CreateWindowExW(0, Name().c_str(), Name().c_str(), kStyle, screen.x, screen.y, screen.width,
                                     screen.height, nullptr, nullptr, instance, this));
    return m_window != nullptr;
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

LRESULT CALLBACK Win32WatcherWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<Win32WatcherWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(window, message, wParam, lParam);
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
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        // The window is gone: the owner must not destroy it again.
        static_cast<void>(m_window.release());
        if (m_onClosed) m_onClosed();
        return 0;
    }
    default:
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace qx::platform
