#pragma once

// Files that a writer killed before its rename left beside a name, removed by
// the next writer of that name.

#include <filesystem>
#include <functional>
#include <string_view>

namespace qx::platform {

// Removes the entries of `folder` that `isLeft` picks by name, when they are
// regular files of this user with no other name; a link is never followed
// (nor removed), and nothing outside `folder` is touched.
void RemoveLeftFiles(const std::filesystem::path& folder, const std::function<bool(std::string_view name)>& isLeft);

// Whether `name` is a hidden beside name of `finalName` (text/beside_name.h)
// whose writer is no longer running.
bool IsLeftBeside(std::string_view name, std::string_view finalName);

} // namespace qx::platform
