#pragma once

// Writes a report archive: the report file (the kept screen image as a
// bitmap file, then the report text) in a file the caller made, packed with
// nfCompacte into the archive. The caller deletes the report file.

#include "bitmap/bitmap.h"
#include "platform/files.h"
#include "record/report_record.h"

#include <cstddef>
#include <string>

namespace qx::report {

// The pixel block goes out in pieces of at most this many bytes.
inline constexpr std::size_t kWritePiece = 4096;

enum class ReportFileWrite {
    Written,
    BitmapFailed, // the bitmap file could not be written completely
    OpenFailed,   // the report file could not be opened to append the text
    TextFailed,   // a write or the closing of the report text failed
};

// Creates (or replaces) the file at `path` with the bitmap file of `screen`:
// the file header and the header block in one write each, the pixel block in
// pieces of kWritePiece bytes. False when the image has no file format, or any write stored fewer bytes
// than asked, or the file did not close cleanly; the file then holds what
// was written, for the caller to delete.
bool WriteScreenBitmapFile(platform::Files& files, const Bitmap& screen, const std::string& path);

// The bitmap file at `path`, then the report text appended to it.
ReportFileWrite WriteReportFile(platform::Files& files, const Bitmap& screen, const CReportRecord& record,
                                const std::string& path);

// Packs the report file into the archive at `archivePath`; false on a
// failure. nfCompacte puts an archive under its name only once whole: a
// failure leaves the file that was there (which the tester chose to replace
// with a good archive, not to lose) and nothing else.
bool PackReportFile(const std::string& reportPath, const std::string& archivePath);

} // namespace qx::report
