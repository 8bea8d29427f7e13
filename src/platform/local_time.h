#pragma once

// A moment as the local clock of this machine shows it.

#include <ctime>
#include <optional>

namespace qx::platform {

// `moment` in local time; nothing when the C library cannot convert it.
std::optional<std::tm> LocalTimeOf(std::time_t moment);

} // namespace qx::platform
