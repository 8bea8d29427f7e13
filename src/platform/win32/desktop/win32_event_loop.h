#pragma once

// The event loop on Win32: the thread's message loop. Posted tasks wait in
// a queue of their own and a message to a message-only window runs them, so
// that every nested loop (dialog boxes, the pick, the system's own dialogs)
// runs them too, as it dispatches that window's messages.

#include "platform/event_loop.h"
#include "platform/win32/desktop/gdi_handles.h"

#include <deque>
#include <functional>

namespace qx::platform {

class Win32EventLoop final : public EventLoop {
public:
    Win32EventLoop();

    void Post(std::function<void()> task) override;
    void Run() override;
    void Quit() override;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void RunPosted();

    UniqueWindow m_window;
    std::deque<std::function<void()>> m_tasks;
};

} // namespace qx::platform
