#include "platform/win32/desktop/win32_event_loop.h"

namespace qx::platform {
namespace {

constexpr wchar_t kClassName[] = L"QXBeta.Tasks";
constexpr UINT kRunTasks = WM_APP + 1;

} // namespace

Win32EventLoop::Win32EventLoop()
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Win32EventLoop::WindowProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    ::RegisterClassExW(&windowClass);
    m_window.reset(::CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                     windowClass.hInstance, this));
}

void Win32EventLoop::Post(std::function<void()> task)
{
    m_tasks.push_back(std::move(task));
    ::PostMessageW(m_window.get(), kRunTasks, 0, 0);
}

void Win32EventLoop::Run()
{
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

void Win32EventLoop::Quit()
{
    ::PostQuitMessage(0);
}

// One message per posted task, so each message runs the oldest task: the
// order holds even when a task runs a nested loop that dispatches the next
// message.
void Win32EventLoop::RunPosted()
{
    if (m_tasks.empty()) return;
    std::function<void()> task = std::move(m_tasks.front());
    m_tasks.pop_front();
    task();
}

LRESULT CALLBACK Win32EventLoop::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* loop = reinterpret_cast<Win32EventLoop*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == kRunTasks && loop != nullptr) {
        loop->RunPosted();
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

} // namespace qx::platform
