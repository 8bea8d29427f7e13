#pragma once

// A report archive read through a private work folder that is gone again
// when the read returns: the signals that would end the program are held
// until then, so Ctrl-C or SIGTERM never leaves the unpacked report behind,
// and what the program does afterwards (writing to a closed pipe, printing
// for a long time, showing the report) has no folder to leave.

#include "report/archive/report_archive_reader.h"

#include <string>

namespace qx::report {

// The archive read; ReportError::NoWorkFile when no work folder can be made.
ReportResult ReadReport(const std::string& archivePath);

} // namespace qx::report
