#include "platform/win32/desktop/win32_single_instance.h"

#include "platform/win32/desktop/win32_watcher_window.h"

namespace qx::platform {

InstanceClaim Win32SingleInstance::Claim(std::function<void()>)
{
    const std::wstring& name = Win32WatcherWindow::Name();
    const HWND running = ::FindWindowW(name.c_str(), name.c_str());
    if (running == nullptr) return InstanceClaim::First;
    ::SetWindowPos(running, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return InstanceClaim::AlreadyRunning;
}

} // namespace qx::platform
