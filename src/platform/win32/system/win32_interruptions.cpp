#include "platform/interruptions.h"

#include <windows.h>

namespace qx::platform {
namespace {

// The console's Ctrl-C, Ctrl-Break, closed window, logoff and shutdown
// events come on a thread of their own: while anything is held, that thread
// waits for the last holder, then lets the system end the process. The
// system's own lock and condition: they need no constructor to run first.
SRWLOCK g_lock = SRWLOCK_INIT;
CONDITION_VARIABLE g_released = CONDITION_VARIABLE_INIT;
unsigned long long g_holders = 0;
bool g_handlerAdded = false;

BOOL WINAPI WaitForHolders(DWORD)
{
    ::AcquireSRWLockExclusive(&g_lock);
    while (g_holders != 0) ::SleepConditionVariableSRW(&g_released, &g_lock, INFINITE, 0);
    ::ReleaseSRWLockExclusive(&g_lock);
    return FALSE; // the system's own handling: the process ends
}

} // namespace

HeldInterruptions::HeldInterruptions()
{
    ::AcquireSRWLockExclusive(&g_lock);
    if (!g_handlerAdded) g_handlerAdded = ::SetConsoleCtrlHandler(&WaitForHolders, TRUE) != FALSE;
    m_previous = g_holders++;
    ::ReleaseSRWLockExclusive(&g_lock);
}

HeldInterruptions::~HeldInterruptions()
{
    ::AcquireSRWLockExclusive(&g_lock);
    --g_holders;
    ::ReleaseSRWLockExclusive(&g_lock);
    ::WakeAllConditionVariable(&g_released);
}

// A write to a pipe whose reader has gone already fails on Windows
// (ERROR_NO_DATA): there is no signal to turn off.
void FailWritesToClosedPipes() {}

} // namespace qx::platform
