#include "report/archive/report_archive_writer.h"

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

bool WriteTextAndClose(platform::OutputFile& file, const CReportRecord& record)
{
    const bool written = WriteReportText(file, record);
    return file.Close() && written;
}

} // namespace

bool WriteScreenBitmapFile(platform::Files& files, const Bitmap& screen, const std::string& path)
{
    const std::optional<std::vector<std::uint8_t>> bytes = bitmap::ScreenBitmapFile(screen);
    if (!bytes) return false;
    const std::unique_ptr<platform::OutputFile> file = files.Open(path, platform::OpenMode::Replace);
    if (!file) return false;
    const std::span<const std::uint8_t> all(*bytes);
    const std::size_t pixelOffset = GetLe32(all, bitmap::kOffPixelOffset);
    const auto fileHeader = all.first(bitmap::kFileHeaderSize);
    const auto header = all.subspan(fileHeader.size(), pixelOffset - fileHeader.size());
    if (!WriteAll(*file, fileHeader) || !WriteAll(*file, header)) return false;
    const auto pixels = all.subspan(pixelOffset);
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
