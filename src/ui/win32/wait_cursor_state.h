#pragma once

// The wait cursor's state for the dialog windows, which keep showing it
// while the mouse moves over them.

namespace qx::ui {

bool WaitCursorShown();
void ShowWaitCursor();

} // namespace qx::ui
