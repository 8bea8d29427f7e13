#pragma once

// qxbeta.exe FICHIER.QXR...: each received report in a viewer window, with
// the printer set-up dialog and the save dialog of Windows. No watcher, and
// no refusal when the program already runs.

#include <string>
#include <vector>

namespace qx::app {

// Opens the viewers and runs until the last is closed. The French reason of
// each archive that could not be read is shown in one message box. 0, or 1
// when an archive could not be read.
int RunReportViewers(const std::vector<std::string>& archivePaths);

} // namespace qx::app
