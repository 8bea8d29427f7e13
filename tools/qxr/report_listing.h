#pragma once

// The reports that "qxr list" reads from many archives: the files named and
// the report archives found in the folders named, each read for its text
// only, one entry per archive in the order found.

#include "record/report_record.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace qxr {

struct ListedReport {
    std::string path;       // as named or found (the system's bytes)
    std::time_t modified = 0;
    std::string reportNumber; // Windows-1252, from the archive's name
    std::optional<CReportRecord> record;
    std::string error;      // the French reason (UTF-8) when there is no record
    int status = 0;         // the exit status the error gives
};

// Folders are read recursively for files named "*.qxr" in any case; a file
// named on the command line is read whatever its name. A folder that cannot
// be read is an entry with its error.
std::vector<ListedReport> ListReports(const std::vector<std::string>& paths);

} // namespace qxr
