#pragma once

// The report archives qxbeta is asked to show on its command line.

#include <string>
#include <vector>

namespace qx::app {

// Every argument (the program's name left out) that is not an option, and
// every one after "--".
std::vector<std::string> ReportArchiveArguments(const std::vector<std::string>& arguments);

} // namespace qx::app
