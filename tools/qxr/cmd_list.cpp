// qxr list ARCHIVE: what an archive holds, in the style of "lhasa -l" and
// "unzip -l": method, sizes, date, stored name, and for a report archive
// its screenshot and text.
#include "command.h"
#include "exit_codes.h"
#include "report_status.h"
#include "standard_output.h"

#include "platform/file_problem.h"
#include "platform/file_status.h"
#include "platform/work_directory.h"
#include "qxcompress.h"
#include "report/archive/report_archive_reader.h"
#include "text/cp1252.h"

#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

namespace {

const char kUsage[] =
    "Usage : qxr list ARCHIVE\n\n"
    "Décrit le contenu de l'archive ARCHIVE sur une ligne : la méthode (lh5, lh0,\n"
    "copie simple ou fichier marqué), la taille compressée et la taille d'origine\n"
    "en octets, la date de l'archive et le nom enregistré ; puis, pour un rapport\n"
    "QXBêta, la taille de l'image d'écran et celle du texte. Les caractères de\n"
    "contrôle du nom sont affichés \"?\".\n";

// The stored name for a terminal: Windows-1252 to UTF-8, no control bytes.
std::string Printable(std::string name)
{
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return qx::text::Cp1252ToUtf8(name);
}

std::string DateOf(std::time_t modified)
{
    std::tm local{};
    char text[32] = "";
    if (::localtime_r(&modified, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// `text` padded with blanks to `width` characters (UTF-8: continuation
// bytes take no column), on the left or the right.
std::string Padded(const std::string& text, std::size_t width, bool right)
{
    std::size_t columns = 0;
    for (const char c : text) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    const std::string blanks(columns < width ? width - columns : 0, ' ');
    return right ? blanks + text : text + blanks;
}

std::string Row(const std::string& method, const std::string& packed, const std::string& original,
                const std::string& date, const std::string& name)
{
    return Padded(method, 15, false) + " " + Padded(packed, 11, true) + " " + Padded(original, 11, true) + "  " +
           Padded(date, 16, false) + "  " + name + "\n";
}

// The report line: what the member holds when it is a report.
int ReportLine(const std::string& archive, std::string& out)
{
    const qx::platform::WorkDirectory work;
    const qx::report::ReportResult result = qx::report::ReadReportArchive(archive, work.Made() ? work.Path() : ".");
    if (result.error == qx::report::ReportError::None) {
        out += "Rapport QXBêta : image d'écran de " + std::to_string(result.report.image.width) + " × " +
               std::to_string(result.report.image.height) + " pixels (" +
               std::to_string(result.report.bitmapLength) + " octets), texte de " +
               std::to_string(result.report.Text().size()) + " octets\n";
        return qxr::kExitOk;
    }
    if (result.error == qx::report::ReportError::NoBitmap) {
        out += "Pas un rapport QXBêta : le contenu ne commence pas par une image d'écran\n";
        return qxr::kExitOk;
    }
    std::fprintf(stderr, "qxr list: %s\n", qx::report::DescribeReportError(result.error, archive).c_str());
    return qxr::StatusOf(result.error);
}

int List(const std::vector<std::string>& args)
{
    if (args.size() != 1) return qxr::WrongArguments(kUsage);
    const std::string& archive = args[0];
    if (const std::string reason = qx::platform::InputProblem(archive); !reason.empty())
        return qxr::Fail("list", archive, "impossible d'ouvrir l'archive", reason, qxr::kExitNoInput);
    const std::optional<qx::platform::FileStatus> info = qx::platform::StatusOf(archive);
    if (!info || info->kind != qx::platform::FileKind::Regular)
        return qxr::Fail("list", archive, "impossible d'ouvrir l'archive", qx::platform::InputProblem(archive),
                         qxr::kExitNoInput);
    qxcompress_description description{};
    switch (lfDecritArchive(archive.c_str(), &description)) {
    case 0: break;
    case QXCOMPRESS_SIZE_CANNOT_OPEN:
        return qxr::Fail("list", archive, "impossible d'ouvrir l'archive", qx::platform::InputProblem(archive),
                         qxr::kExitNoInput);
    default:
        return qxr::Fail("list", archive, "impossible de lire l'archive", "erreur d'entrée-sortie", qxr::kExitNoInput);
    }

    std::string out = Row("Méthode", "Compressé", "Original", "Date", "Nom") +
                      Row("-------", "---------", "--------", "----------------", "---");
    const std::string date = DateOf(info->modified);
    const std::string ownSize = std::to_string(info->size);
    int status = qxr::kExitOk;
    switch (description.kind) {
    case QXCOMPRESS_KIND_LH5:
    case QXCOMPRESS_KIND_LH0:
        out += Row(description.kind == QXCOMPRESS_KIND_LH5 ? "lh5" : "lh0", std::to_string(description.packed_size),
                   std::to_string(description.source_size), date, Printable(description.name));
        status = ReportLine(archive, out);
        break;
    case QXCOMPRESS_KIND_TAGGED:
        out += Row("fichier marqué", ownSize, std::to_string(description.source_size), date, "-");
        break;
    default:
        out += Row("copie simple", ownSize, ownSize, date, "- (aucun nom enregistré)");
        status = ReportLine(archive, out);
        break;
    }
    if (!qxr::WriteStandardOutput("list", out)) return qxr::kExitCannotWrite;
    return status;
}

} // namespace

QXR_COMMAND(list, "list", "décrit le contenu d'une archive (méthode, tailles, date, nom)", kUsage, List);
