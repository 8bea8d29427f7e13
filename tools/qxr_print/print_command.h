#pragma once

// qxr print ARCHIVE [--pdf FILE] [--point X,Y]: the fax form of a received
// report, printed through the desktop program's own print code.

#include <string>
#include <vector>

namespace qxr {

// Runs the command on `args` as qxr's command table hands them on (help
// answered, "--" taken out, each option beside its value); returns the exit
// status.
int RunPrint(const std::vector<std::string>& args);

} // namespace qxr
