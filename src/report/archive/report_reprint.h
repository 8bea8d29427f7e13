#pragma once

// A received report made ready for printing again: the record read back from
// the report text, the screen image from the bitmap, and the report number
// from the archive's name. Nothing comes from the machine it is printed on
// but the product file table, which is the program's own.

#include "bitmap/bitmap.h"
#include "record/report_record.h"
#include "report/archive/report_archive_reader.h"

#include <optional>
#include <string>

namespace qx::report {

struct Reprint {
    CReportRecord record;
    Bitmap image;       // 32 bits per pixel
    std::string number; // as the desktop printed it
};

// The reprint of `report`, read from the archive at `archivePath`; nothing
// when its text is not a report text.
std::optional<Reprint> MakeReprint(const ReportFile& report, const std::string& archivePath);

} // namespace qx::report
