#pragma once

// The E-mail command's save dialog on Windows (GetSaveFileNameW): default
// suffix "QXR", the filter list of string-table text 139, the current
// directory as the starting folder, the system's default title, and a
// confirmation before an existing file is replaced.

#include "platform/owner_window.h"

#include <optional>
#include <string>

namespace qx::report {

// The full path chosen, in UTF-8 as the program's paths are on Windows, or
// nothing when the dialog did not end with OK. The chosen folder becomes the
// current directory. `defaultName` is Windows-1252.
std::optional<std::string> RunSaveArchiveDialog(platform::OwnerWindow* owner, const std::string& defaultName);

// The same dialog for another kind of file: `suffix` added to a name typed
// without one, the filter list of string-table text `filterText`.
std::optional<std::string> RunSaveFileDialog(platform::OwnerWindow* owner, const std::string& defaultName,
                                             const wchar_t* suffix, int filterText);

} // namespace qx::report
