#pragma once

// Whether two paths name one file, for an output that must never replace
// its own input.

#include <string>

namespace qx::platform {

// True when both paths name the same existing file: symbolic links are
// followed and hard links seen (same volume, same file number).
bool NameOneFile(const std::string& a, const std::string& b);

} // namespace qx::platform
