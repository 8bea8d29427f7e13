#include "report/archive/report_archive_writer.h"

#include "bitmap/bmp_file.h"
#include "bitmap/bmp_layout.h"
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

// Writes the whole pieces of kWritePiece bytes at the start of `bytes`;
// returns how many bytes are left after them (fewer than a piece), nothing
// when a write failed.
std::optional<std::size_t> WriteWholePieces(platform::OutputFile& file, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    for (; bytes.size() - done >= kWritePiece; done += kWritePiece) {
        if (!WriteAll(file, bytes.subspan(done, kWritePiece))) return std::nullopt;
    }
    return bytes.size() - done;
}

bool WriteInPieces(platform::OutputFile& file, std::span<const std::uint8_t> pixels)
{
    const std::optional<std::size_t> left = WriteWholePieces(file, pixels);
    return left && (*left == 0 || WriteAll(file, pixels.last(*left)));
}

// The 24-bit pixel block of `screen`, made into a buffer of some rows at a
// time; the bytes of a piece that the buffer's end cut stay at its start.
bool WriteTrueColourPixels(platform::OutputFile& file, const Bitmap& screen)
{
    constexpr std::size_t kRowsBytes = 16 * kWritePiece;
    const std::size_t rowSize = bitmap::RowStride(static_cast<std::uint64_t>(screen.width), 24);
    std::vector<std::uint8_t> buffer(kWritePiece + std::max(kRowsBytes, rowSize));
    std::size_t left = 0;
    for (int row = 0; row < screen.height;) {
        const int rows = bitmap::PutTrueColourRows(screen, row, std::span(buffer).subspan(left));
        row += rows;
        const std::size_t filled = left + static_cast<std::size_t>(rows) * rowSize;
        const std::optional<std::size_t> rest = WriteWholePieces(file, std::span(buffer).first(filled));
        if (!rest) return false;
        std::copy(buffer.begin() + static_cast<std::ptrdiff_t>(filled - *rest), buffer.begin() + static_cast<std::ptrdiff_t>(filled), buffer.begin());
        left = *rest;
    }
    return left == 0 || WriteAll(file, std::span(buffer).first(left));
}

bool WriteTextAndClose(platform::OutputFile& file, const CReportRecord& record)
{
    const bool written = WriteReportText(file, record);
    return file.Close() && written;
}

} // namespace

bool WriteScreenBitmapFile(platform::Files& files, const Bitmap& screen, const std::string& path)
{
    // A screen's 24-bit pixels are tens of megabytes: they are made a few rows
    // at a time, just before they are written, rather than all at once.
    const std::optional<bitmap::BmpImage> image = bitmap::ScreenBitmapImage(screen, bitmap::TrueColourBlock::Left);
    if (!image) return false;
    const std::unique_ptr<platform::OutputFile> file = files.Open(path, platform::OpenMode::Replace);
    if (!file) return false;
    if (!WriteAll(*file, bitmap::BuildBmpFileHeader(*image)) || !WriteAll(*file, image->header)) return false;
    const bool written = image->pixels.empty() ? WriteTrueColourPixels(*file, screen) : WriteInPieces(*file, image->pixels);
    return written && file->Close();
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
