#pragma once

// The program's arguments from the wide command line, so that a file name
// outside the ANSI code page (a double-clicked "Rapport Łukasz.QXR") arrives
// whole.

#include <string>
#include <vector>

namespace qx::platform {

// The arguments after the program's name, in UTF-8 as the program's paths
// are, split by the system's own rules for quotes and backslashes.
std::vector<std::string> CommandLineArguments();

} // namespace qx::platform
