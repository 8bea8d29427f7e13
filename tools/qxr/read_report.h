#pragma once

// A report archive read for a command through a private work folder that is
// gone again when the read returns: the signals that would end the command
// are held until then, so Ctrl-C or SIGTERM never leaves the unpacked report
// behind, and what the command does afterwards (writing to a closed pipe,
// printing for a long time) has no folder to leave.

#include "report/archive/report_archive_reader.h"

#include <string>

namespace qxr {

// The archive read; ReportError::NoWorkFile when no work folder can be made.
qx::report::ReportResult ReadReport(const std::string& archivePath);

} // namespace qxr
