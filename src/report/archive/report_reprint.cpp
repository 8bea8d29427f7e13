#include "report/archive/report_reprint.h"

#include "record/archive_name.h"
#include "report/archive/report_text_reader.h"
#include "sysinfo/sysinfo.h"

#include <cstddef>
#include <filesystem>

namespace qx::report {
namespace {

Bitmap ToBitmap(const bitmap::RgbImage& rgb)
{
    Bitmap bitmap = MakeBitmap(rgb.width, rgb.height, 32);
    for (int y = 0; y < rgb.height; ++y) {
        const std::uint8_t* from = rgb.rgb.data() + static_cast<std::size_t>(y) * rgb.width * 3;
        std::uint8_t* to = bitmap.Row(y);
        for (int x = 0; x < rgb.width; ++x, from += 3, to += 4) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
    return bitmap;
}

} // namespace

std::optional<Reprint> MakeReprint(const ReportFile& report, const std::string& archivePath)
{
    const auto text = report.Text();
    std::optional<CReportRecord> record =
        ParseReportText(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    if (!record) return std::nullopt;
    sysinfo::LoadProductCodes(*record);
    const std::string fileName = std::filesystem::path(archivePath).filename().string();
    std::string number = qx::record::ReportNumberFromArchiveName(fileName, record->m_identity.m_strSerial);
    return Reprint{std::move(*record), ToBitmap(report.image), std::move(number)};
}

} // namespace qx::report
