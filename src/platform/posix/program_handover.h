#pragma once

// Handing this process over to another program installed with it: the
// program's path is found from this program's own file, and it runs in this
// process, with the same standard streams, environment and process id, so
// that its exit status and signals are this program's.

#include <string>
#include <vector>

namespace qx::platform {

// `relative` (such as "../libexec/qxbeta/helper") resolved from the folder
// of this program's own file; empty when that file cannot be told.
std::string PathBesideThisProgram(const std::string& relative);

// Runs `path` in place of this program with `args` (args[0] the name it is
// given). Returns only when that fails, with the system's error number.
int RunInPlace(const std::string& path, const std::vector<std::string>& args);

} // namespace qx::platform
