#include "print_archive.h"

#include "command_messages.h"
#include "exit_codes.h"
#include "print_usage.h"
#include "report_status.h"

#include "platform/file_status.h"
#include "print/reprint.h"
#include "report/archive/report_read.h"
#include "report/archive/report_reprint.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

namespace {

struct Options {
    std::string archive;
    std::optional<std::string> pdf;
    std::optional<qx::IncidentPoint> point;
};

std::optional<int> ParseCount(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<qx::IncidentPoint> ParsePoint(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<int> x = ParseCount(text.substr(0, comma));
    const std::optional<int> y = ParseCount(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return qx::IncidentPoint{*x, *y};
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args)
{
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--pdf" && hasValue && !options.pdf) {
            options.pdf = args[++i];
        } else if (arg == "--point" && hasValue && !options.point) {
            options.point = ParsePoint(args[++i]);
            if (!options.point) return std::nullopt;
        } else if (options.archive.empty()) {
            options.archive = arg;
        } else {
            return std::nullopt;
        }
    }
    if (options.archive.empty()) return std::nullopt;
    return options;
}

// The job or file that takes the printout is the output that could not be
// used.
int NotPrinted(const std::string& archive, const std::string& why)
{
    return qxr::Fail("print", archive, "rien n'a été imprimé", why, qxr::kExitCannotWrite);
}

int PrintArchive(const Options& options, qxr::PrintDevices& devices)
{
    // The PDF file would replace the archive it is made from.
    if (options.pdf && qx::platform::NameOneFile(*options.pdf, options.archive)) {
        std::fprintf(stderr, "qxr print: le fichier PDF \"%s\" est l'archive elle-même : elle n'est pas remplacée\n",
                     options.pdf->c_str());
        return qxr::kExitUsage;
    }
    const qx::report::ReportResult read = qx::report::ReadReport(options.archive);
    if (read.error != qx::report::ReportError::None) {
        std::fprintf(stderr, "qxr print: %s\n", qx::report::DescribeReportError(read.error, options.archive).c_str());
        return qxr::StatusOf(read.error);
    }
    std::optional<qx::report::Reprint> reprint = qx::report::MakeReprint(read.report, options.archive);
    if (!reprint)
        return qxr::Fail("print", options.archive, "le texte du rapport est illisible", "", qxr::kExitDataError);
    const qx::Bitmap& image = reprint->image;
    if (options.point && (options.point->x >= image.width || options.point->y >= image.height)) {
        std::fprintf(stderr, "qxr print: le point %d,%d est hors de l'image (%d x %d)\n", options.point->x,
                     options.point->y, image.width, image.height);
        return qxr::kExitUsage;
    }

    if (const std::string why = devices.Prepare(options.pdf.has_value()); !why.empty())
        return NotPrinted(options.archive, why);
    const std::string documentName = qx::print::ReprintDocumentName(*reprint);
    std::string why;
    std::unique_ptr<qx::platform::Printer> printer =
        options.pdf ? devices.Pdf(*options.pdf, documentName, why) : devices.Choose(documentName);
    if (!printer && !why.empty())
        return qxr::Fail("print", *options.pdf, "impossible d'écrire le fichier PDF", why, qxr::kExitCannotWrite);
    if (!printer) return NotPrinted(options.archive, "impression annulée");

    if (qx::print::PrintReprint(*printer, *reprint, options.point.value_or(qx::IncidentPoint{})) !=
        qx::print::JobOutcome::Printed)
        return NotPrinted(options.archive, "l'impression n'a pas pu commencer");
    printer.reset();
    if (options.pdf) {
        if (const std::string why = devices.FinishPdf(); !why.empty())
            return qxr::Fail("print", *options.pdf, "impossible d'écrire le fichier PDF", why, qxr::kExitCannotWrite);
    }
    return qxr::kExitOk;
}

} // namespace

namespace qxr {

int RunPrint(const std::vector<std::string>& args, PrintDevices& devices)
{
    const std::optional<Options> options = ParseOptions(args);
    if (!options) return WrongArguments(kPrintUsage);
    return PrintArchive(*options, devices);
}

} // namespace qxr
