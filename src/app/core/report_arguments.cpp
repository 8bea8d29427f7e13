#include "app/core/report_arguments.h"

namespace qx::app {

std::vector<std::string> ReportArchiveArguments(const std::vector<std::string>& arguments)
{
    std::vector<std::string> archives;
    bool optionsEnded = false;
    for (const std::string& arg : arguments) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (optionsEnded || !arg.starts_with('-')) {
            archives.push_back(arg);
        }
    }
    return archives;
}

} // namespace qx::app
