// Fuzz target: any bytes as a report archive, through the readers that qxr
// show, extract and list use. Beyond not crashing (the sanitizers watch the
// bitmap decoder and the lh5 decoder), it checks the readers' promises: a
// report read stays within the documented limits, its image has pixels for
// its size, the work folder is left empty, and the text read alone is the
// whole report's text whenever the whole report reads.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_workspace.h"
#include "report/archive/report_archive_reader.h"
#include "report/archive/report_text_archive.h"

namespace {

void Require(bool condition, const char* what) { qx::fuzz::Require(condition, "report reader fuzz", what); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const qx::fuzz::FuzzWorkspace workspace("qx-report-fuzz");
    static const std::string work = [] {
        const std::string folder = workspace.File("work");
        std::filesystem::create_directory(folder);
        return folder;
    }();
    const std::string archive = workspace.WriteInput(data, size);
    const qx::report::ReportResult result = qx::report::ReadReportArchive(archive, work);
    Require(std::filesystem::is_empty(work), "the work folder keeps a file");
    const qx::report::ReportTextResult text = qx::report::ReadReportArchiveText(archive);
    Require(text.text.size() <= qx::report::kMaxReportTextBytes, "text alone beyond its limit");
    Require(text.error == qx::report::ReportError::None || text.text.empty(), "a failed text read hands out bytes");
    if (result.error == qx::report::ReportError::None) {
        const auto whole = result.report.Text();
        Require(text.error == qx::report::ReportError::None && text.text == std::string(whole.begin(), whole.end()),
                "the text read alone differs from the whole report's");
    }
    if (result.error != qx::report::ReportError::None) {
        Require(result.report.bytes.empty(), "a failed read hands out bytes");
        return 0;
    }
    const qx::report::ReportFile& report = result.report;
    Require(report.Bitmap().size() <= qx::report::kMaxReportBitmapBytes, "bitmap beyond its limit");
    Require(report.Text().size() <= qx::report::kMaxReportTextBytes, "text beyond its limit");
    const auto pixels = static_cast<std::uint64_t>(report.image.width) * static_cast<std::uint64_t>(report.image.height);
    Require(pixels <= qx::report::kMaxReportPixels, "image beyond its limit");
    Require(report.image.rgb.size() == pixels * 3, "pixels do not fill the image");
    return 0;
}
