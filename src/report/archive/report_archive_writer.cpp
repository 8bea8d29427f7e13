#include "report/archive/report_archive_writer.h"

#include "bitmap/bmp_file.h"
#include "bitmap/screen_bitmap_file.h"
#include "platform/library_path.h"
#include "report/archive/report_text.h"

#include <qxcompress.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace qx::report {
namespace {

bool WriteAll(platform::OutputFile& file, std::span<const std::uint8_t> bytes)
{
    return file.Write(bytes) == bytes.size();
}

bool WriteTextAndClose(platform::OutputFile& file, const CReportRecord& record)
{
    const bool written = WriteReportText(file, record);
    return file.Close() && written;
}

} // namespace

bool WriteScreenBitmapFile(platform::Files& files, const Bitmap& screen, const std::string& path)
{
    // The blocks are written as they were built: a screen's pixels are tens
    // of megabytes, not copied again into one file image.
    const std::optional<bitmap::BmpImage> image = bitmap::ScreenBitmapImage(screen);
    if (!image) return false;
    const std::unique_ptr<platform::OutputFile> file = files.Open(path, platform::OpenMode::Replace);
    if (!file) return false;
    if (!WriteAll(*file, bitmap::BuildBmpFileHeader(*image)) || !WriteAll(*file, image->header)) return false;
    const std::span<const std::uint8_t> pixels(image->pixels);
    for (std::size_t done = 0; done < pixels.size(); done += kWritePiece) {
        if (!WriteAll(*file, pixels.subspan(done, std::min(kWritePiece, pixels.size() - done)))) return false;
    }
    return file->Close();
}

ReportFileWrite WriteReportFile(platform::Files& files, const Bitmap& screen, const CReportRecord& record,
                                const std::string& path)
{
    if (!WriteScreenBitmapFile(files, screen, path)) return ReportFileWrite::BitmapFailed;
    const std::unique_ptr<platform::OutputFile> file = files.Open(path, platform::OpenMode::Append);
    if (!file) return ReportFileWrite::OpenFailed;
    return WriteTextAndClose(*file, record) ? ReportFileWrite::Written : ReportFileWrite::TextFailed;
}

bool PackReportFile(const std::string& reportPath, const std::string& archivePath)
{
    return nfCompacte(0, platform::LibraryPath(reportPath).c_str(), platform::LibraryPath(archivePath).c_str()) == QXCOMPRESS_COMPACT_WRITTEN;
}

} // namespace qx::report
