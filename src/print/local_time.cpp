#include "print/local_time.h"

namespace qx::print {

std::tm LocalTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The thread-safe conversion: the C library's name and order differ.
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return local;
}

} // namespace qx::print
