#pragma once

// A long step (the system information, the report archive, the printout)
// runs away from the windows' thread, which goes on serving them while it
// runs: they are painted and answer the desktop's questions (a screen
// reader's among them), but take no input until the step has ended, as
// though the thread were busy with it. Returns once the step has ended.
// The step must not touch a window.
// Defined by the realisation the build links (ui/qt/, ui/win32/).

#include <functional>

namespace qx::ui {

void RunLongStep(const std::function<void()>& step);

} // namespace qx::ui
