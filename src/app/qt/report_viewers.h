#pragma once

// qxbeta FICHIER.QXR...: each received report in a viewer window, on the
// desktop's printer dialog and save dialog. No watcher, and no refusal when
// the program already runs.

#include <string>
#include <vector>

namespace qx::app {

// Opens the viewers and runs until the last is closed. The French reason of
// each archive that could not be read is written on standard error and
// shown in one message box. 0, or 1 when an archive could not be read.
int RunReportViewers(const std::vector<std::string>& archivePaths);

} // namespace qx::app
