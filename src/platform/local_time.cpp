#include "platform/local_time.h"

namespace qx::platform {

std::optional<std::tm> LocalTimeOf(std::time_t moment)
{
    std::tm local{};
    // The thread-safe conversion: the C library's name and order differ.
#if defined(_WIN32)
    if (localtime_s(&local, &moment) != 0) return std::nullopt;
#else
    if (localtime_r(&moment, &local) == nullptr) return std::nullopt;
#endif
    return local;
}

} // namespace qx::platform
