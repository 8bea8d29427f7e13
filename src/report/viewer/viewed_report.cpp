#include "report/viewer/viewed_report.h"

#include "platform/file_status.h"
#include "platform/local_time.h"
#include "report/archive/report_read.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "text/cp1252.h"

#include <ctime>
#include <filesystem>

namespace qx::report {
namespace {

// The archive's modification time, as the printed report writes dates.
std::string DateOf(std::time_t modified)
{
    char text[64] = "";
    if (const std::optional<std::tm> local = platform::LocalTimeOf(modified))
        std::strftime(text, sizeof text, res::LoadResString(res::kDateFormat).c_str(), &*local);
    return text;
}

void Replace(std::string& text, std::string_view marker, const std::string& value)
{
    const std::size_t at = text.find(marker);
    if (at != std::string::npos) text.replace(at, marker.size(), value);
}

std::string FileNameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

} // namespace

ViewerOpening OpenViewedReport(const std::string& archivePath)
{
    ReportResult read = ReadReport(archivePath);
    if (read.error != ReportError::None) return {std::nullopt, DescribeReportError(read.error, archivePath)};
    std::optional<Reprint> reprint = MakeReprint(read.report, archivePath);
    if (!reprint) return {std::nullopt, DescribeNoReportText(archivePath)};
    const std::optional<platform::FileStatus> status = platform::StatusOf(archivePath);
    return {ViewedReport{archivePath, std::move(*reprint), std::move(read.report.image),
                         status ? DateOf(status->modified) : std::string()},
            {}};
}

std::string ViewerCaption(const ViewedReport& report)
{
    std::string caption = res::LoadResString(res::kViewerCaption);
    Replace(caption, "%1", text::Utf8ToCp1252(FileNameOf(report.archivePath)));
    Replace(caption, "%2", report.reprint.number);
    Replace(caption, "%3", report.date);
    return caption;
}

std::string ImageFileName(const ViewedReport& report)
{
    return text::Utf8ToCp1252(std::filesystem::path(FileNameOf(report.archivePath)).replace_extension(".png").string());
}

} // namespace qx::report
