#include "platform/win32/desktop/owned_window.h"

namespace qx::platform {

OwnedWindow::~OwnedWindow()
{
    if (m_window) ::SetWindowLongPtrW(m_window.get(), GWLP_USERDATA, 0);
}

bool OwnedWindow::CreateOwned(WNDCLASSEXW windowClass, DWORD exStyle, const wchar_t* title, DWORD style, int x,
                              int y, int width, int height, HWND parent)
{
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &OwnedWindow::WindowProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    ::RegisterClassExW(&windowClass);
    m_window.reset(::CreateWindowExW(exStyle, windowClass.lpszClassName, title, style, x, y, width, height, parent,
                                     nullptr, windowClass.hInstance, this));
    return m_window != nullptr;
}

void OwnedWindow::Forget()
{
    ::SetWindowLongPtrW(m_window.get(), GWLP_USERDATA, 0);
    static_cast<void>(m_window.release());
}

LRESULT CALLBACK OwnedWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<OwnedWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(window, message, wParam, lParam);
}

} // namespace qx::platform
