#pragma once

// A received report archive opened for the viewer: the record read back
// from its text, its screenshot, its number and the date of the archive.

#include "bitmap/bmp_reader.h"
#include "report/archive/report_reprint.h"

#include <optional>
#include <string>

namespace qx::report {

struct ViewedReport {
    std::string archivePath; // as named (the system's bytes)
    Reprint reprint;
    bitmap::RgbImage pixels; // the screenshot as the archive holds it
    std::string date;        // the archive's date, Windows-1252
};

struct ViewerOpening {
    std::optional<ViewedReport> report;
    std::string error; // the French reason (UTF-8) when there is no report
};

// Reads the archive at `archivePath` as qxr reads it, with qxr's messages.
ViewerOpening OpenViewedReport(const std::string& archivePath);

// The viewer's caption (Windows-1252): the archive's name, the report
// number and the date.
std::string ViewerCaption(const ViewedReport& report);

// The name offered for the screenshot's PNG file: the archive's name with
// ".png" in place of its extension.
std::string ImageFileName(const ViewedReport& report);

} // namespace qx::report
