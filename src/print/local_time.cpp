#include "print/local_time.h"

#include "platform/local_time.h"

namespace qx::print {

std::tm LocalTimeNow()
{
    return platform::LocalTimeOf(std::time(nullptr)).value_or(std::tm{});
}

} // namespace qx::print
