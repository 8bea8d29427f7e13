#pragma once

// The program's HTML help file, "aide.html" beside the program, opened in
// the viewer Windows has for it (ShellExecuteW).

namespace qx::platform {

// False when there is no help file or no viewer could be started.
bool OpenHelpBesideProgram();

} // namespace qx::platform
