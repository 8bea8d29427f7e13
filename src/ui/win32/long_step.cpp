#include "ui/long_step.h"

#include <windows.h>

namespace qx::ui {
namespace {

DWORD WINAPI RunStep(void* step)
{
    (*static_cast<const std::function<void()>*>(step))();
    return 0;
}

// What the windows need while the step runs: painting, the messages sent to
// them (a screen reader's WM_GETOBJECT among them), posted messages and
// timers. Input stays in the queue until the step has ended.
constexpr UINT kServedMessages = PM_QS_PAINT | PM_QS_SENDMESSAGE | PM_QS_POSTMESSAGE;
constexpr DWORD kServedWakes = QS_PAINT | QS_SENDMESSAGE | QS_POSTMESSAGE | QS_TIMER;

} // namespace

void RunLongStep(const std::function<void()>& step)
{
    HANDLE worker = ::CreateThread(nullptr, 0, RunStep, const_cast<std::function<void()>*>(&step), 0, nullptr);
    if (worker == nullptr) {
        // Without a thread of its own, the step blocks this one.
        step();
        return;
    }
    bool quit = false;
    WPARAM quitCode = 0;
    while (::MsgWaitForMultipleObjects(1, &worker, FALSE, INFINITE, kServedWakes) == WAIT_OBJECT_0 + 1) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | kServedMessages)) {
            if (message.message == WM_QUIT) {
                // Kept for the loop that waits for it, once the step has ended.
                quit = true;
                quitCode = message.wParam;
                continue;
            }
            ::DispatchMessageW(&message);
        }
    }
    ::CloseHandle(worker);
    if (quit) ::PostQuitMessage(static_cast<int>(quitCode));
}

} // namespace qx::ui
