// The console's control events held back while a command cleans up: the
// handler, which the system calls on a thread of its own, takes the event
// and the last holder to go ends the process as the event would have.
#include "platform/interruptions.h"

#include <atomic>

#include <windows.h>

namespace qx::platform {
namespace {

std::atomic<int> g_holders{0};
std::atomic<bool> g_held{false};

BOOL WINAPI HoldEvent(DWORD /*event*/)
{
    if (g_holders.load() == 0) return FALSE;
    g_held.store(true);
    return TRUE;
}

} // namespace

HeldInterruptions::HeldInterruptions() : m_previous(0)
{
    if (g_holders.fetch_add(1) == 0) ::SetConsoleCtrlHandler(HoldEvent, TRUE);
}

HeldInterruptions::~HeldInterruptions()
{
    if (g_holders.fetch_sub(1) != 1) return;
    ::SetConsoleCtrlHandler(HoldEvent, FALSE);
    if (g_held.exchange(false)) ::ExitProcess(STATUS_CONTROL_C_EXIT);
}

} // namespace qx::platform
