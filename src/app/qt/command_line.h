#pragma once

// The arguments qxbeta answers before it needs a display, "--help" (or
// "-h") and "--version", and the report archives it is asked to show. Other
// options are ignored.

#include <optional>
#include <string>
#include <vector>

namespace qx::app {

// The exit status when an argument asked for the help or the version text
// (printed on standard output), or none when the program is to start.
std::optional<int> AnswerInformationRequest(int argc, char** argv);

// The report archives named on the command line: every argument that is not
// an option, and every one after "--".
std::vector<std::string> ReportArchiveArguments(int argc, char** argv);

} // namespace qx::app
