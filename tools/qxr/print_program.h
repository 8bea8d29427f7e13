#pragma once

// Where "qxr print" runs once its command line is checked: printing needs
// what qxr starts without (Qt, on Linux), so the command is a program of its
// own that takes over this process.

#include <string>
#include <vector>

namespace qxr {

// Runs the print command on `args` (each option beside its value); returns
// the exit status when the print program cannot run.
int RunPrintProgram(const std::vector<std::string>& args);

} // namespace qxr
