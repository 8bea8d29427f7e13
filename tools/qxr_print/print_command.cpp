#include "print_command.h"

#include "command_messages.h"
#include "exit_codes.h"
#include "print_usage.h"
#include "read_report.h"
#include "report_status.h"

#include "platform/file_problem.h"
#include "platform/file_status.h"
#include "platform/posix/beside_file.h"
#include "platform/qt/printer/printer_dialog.h"
#include "print/document_name.h"
#include "print/local_time.h"
#include "print/print_report.h"
#include "report/archive/report_reprint.h"

#include <QApplication>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// A PDF file ends with this mark, and a line end or two.
constexpr const char* kPdfEnd = "%%EOF";
constexpr std::size_t kPdfTail = 8;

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

bool HasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

// The job or file that takes the printout is the output that could not be
// used.
int NotPrinted(const std::string& archive, const std::string& why)
{
    return qxr::Fail("print", archive, "rien n'a été imprimé", why, qxr::kExitCannotWrite);
}

int PrintArchive(const Options& options)
{
    // The PDF file would replace the archive it is made from.
    if (options.pdf && qx::platform::NameOneFile(*options.pdf, options.archive)) {
        std::fprintf(stderr, "qxr print: le fichier PDF \"%s\" est l'archive elle-même : elle n'est pas remplacée\n",
                     options.pdf->c_str());
        return qxr::kExitUsage;
    }
    const qx::report::ReportResult read = qxr::ReadReport(options.archive);
    if (read.error != qx::report::ReportError::None) {
        std::fprintf(stderr, "qxr print: %s\n", qx::report::DescribeReportError(read.error, options.archive).c_str());
        return qxr::StatusOf(read.error);
    }
    std::optional<qx::report::Reprint> reprint = qx::report::MakeReprint(read.report, options.archive);
    if (!reprint)
        return qxr::Fail("print", options.archive, "le texte du rapport est illisible", "", qxr::kExitDataError);
    qx::Bitmap& image = reprint->image;
    if (options.point && (options.point->x >= image.width || options.point->y >= image.height)) {
        std::fprintf(stderr, "qxr print: le point %d,%d est hors de l'image (%d x %d)\n", options.point->x,
                     options.point->y, image.width, image.height);
        return qxr::kExitUsage;
    }

    // Straight to a file, no display is needed: Qt's offscreen platform.
    if (options.pdf && !HasDisplay()) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!HasDisplay()) return NotPrinted(options.archive, "pas d'affichage pour la boîte d'impression (--pdf FICHIER)");
    int argc = 1;
    char name[] = "qxr";
    char* argv[] = {name, nullptr};
    const QApplication app(argc, argv);

    // The PDF is written beside its name and put there only once whole.
    std::optional<qx::platform::BesideFile> pdf =
        options.pdf ? qx::platform::BesideFile::Create(*options.pdf) : std::nullopt;
    if (options.pdf && !pdf) return qxr::Fail("print", *options.pdf, "impossible d'écrire le fichier PDF",
                                              qx::platform::FrenchReason(errno), qxr::kExitCannotWrite);
    const std::string documentName = qx::print::ReportDocumentName(reprint->record.m_identity.m_strSerial, reprint->number);
    std::unique_ptr<qx::platform::Printer> printer =
        pdf ? qx::platform::qt::MakePdfPrinter(QString::fromLocal8Bit(pdf->WriterPath().c_str()), documentName)
            : qx::platform::qt::ChoosePrinter(nullptr, documentName);
    if (!printer) return NotPrinted(options.archive, "impression annulée");

    const std::string number = reprint->number;
    const qx::print::Printout printout{{reprint->record, [&number] { return number; }, qx::print::LocalTimeNow},
                                       documentName,
                                       qx::print::ScreenImage{image, image.width, image.height},
                                       options.point.value_or(qx::IncidentPoint{}),
                                       qx::print::DisplayInfo{}};
    if (qx::print::PrintReport(*printer, printout) != qx::print::JobOutcome::Printed)
        return NotPrinted(options.archive, "l'impression n'a pas pu commencer");
    printer.reset();
    if (pdf) {
        // Qt does not report a write that failed on the way: a PDF file ends
        // with its end mark, or it is not whole.
        if (pdf->Tail(kPdfTail).find(kPdfEnd) == std::string::npos)
            return qxr::Fail("print", *options.pdf, "impossible d'écrire le fichier PDF", "le fichier est incomplet",
                        qxr::kExitCannotWrite);
        if (!pdf->PutInPlace())
            return qxr::Fail("print", *options.pdf, "impossible d'écrire le fichier PDF", qx::platform::FrenchReason(errno),
                        qxr::kExitCannotWrite);
    }
    return qxr::kExitOk;
}

} // namespace

namespace qxr {

int RunPrint(const std::vector<std::string>& args)
{
    const std::optional<Options> options = ParseOptions(args);
    if (!options) return WrongArguments(kPrintUsage);
    return PrintArchive(*options);
}

} // namespace qxr
