#pragma once

// The arguments qxbeta answers before it needs a display, "--help" (or
// "-h") and "--version". Other options are ignored.

#include <optional>

namespace qx::app {

// The exit status when an argument asked for the help or the version text
// (printed on standard output), or none when the program is to start.
std::optional<int> AnswerInformationRequest(int argc, char** argv);

} // namespace qx::app
