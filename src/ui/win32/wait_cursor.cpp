#include "ui/wait_cursor.h"

#include "ui/win32/wait_cursor_state.h"

#include <windows.h>

namespace qx::ui {
namespace {

int g_waitCount = 0;
HCURSOR g_previousCursor = nullptr;

} // namespace

bool WaitCursorShown()
{
    return g_waitCount > 0;
}

void ShowWaitCursor()
{
    ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
}

void BeginWaitCursor()
{
    if (g_waitCount++ == 0) g_previousCursor = ::GetCursor();
    ShowWaitCursor();
}

void EndWaitCursor()
{
    if (g_waitCount == 0) return;
    if (--g_waitCount == 0) ::SetCursor(g_previousCursor != nullptr ? g_previousCursor : ::LoadCursorW(nullptr, IDC_ARROW));
}

} // namespace qx::ui
