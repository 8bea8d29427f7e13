#pragma once

// Reads only the report text of a report archive, for tools that list many
// reports: the member is decoded piece by piece and nothing is written, the
// bitmap's bytes are passed over undecoded (only its header is checked,
// against the same limits as the whole reader), and a plain copy is read
// from where its text begins.

#include "report/archive/report_archive_reader.h"

#include <string>

namespace qx::report {

struct ReportTextResult {
    ReportError error = ReportError::None;
    std::string text; // Windows-1252, as the archive holds it
};

ReportTextResult ReadReportArchiveText(const std::string& archivePath);

} // namespace qx::report
