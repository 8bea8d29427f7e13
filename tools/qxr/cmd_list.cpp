// qxr list ARCHIVE: what an archive holds, in the style of "lhasa -l" and
// "unzip -l": method, sizes, date, stored name, and for a report archive
// its screenshot and text. qxr list of many archives and folders: one row
// per report, as a table, CSV or JSON.
#include "command.h"
#include "exit_codes.h"
#include "listing_formats.h"
#include "report_listing.h"
#include "report_status.h"
#include "standard_output.h"

#include "platform/file_problem.h"
#include "platform/file_status.h"
#include "platform/library_path.h"
#include "qxcompress.h"
#include "report/archive/report_read.h"
#include "text/cp1252.h"
#include "text/terminal_text.h"

#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

namespace {

const char kUsage[] =
    "Usage : qxr list ARCHIVE\n"
    "        qxr list [--format=FORMAT] ARCHIVE|DOSSIER...\n\n"
    "Avec une seule archive et sans --format, décrit le contenu de l'archive sur\n"
    "une ligne : la méthode (lh5, lh0, copie simple ou fichier marqué), la taille\n"
    "compressée et la taille d'origine en octets, la date de l'archive et le nom\n"
    "enregistré ; puis, pour un rapport QXBêta, la taille de l'image d'écran et\n"
    "celle du texte. Les caractères de contrôle du nom sont affichés \"?\".\n\n"
    "Sinon, liste les rapports des archives nommées et des archives (*.qxr, sans\n"
    "égard à la casse) trouvées dans les dossiers nommés et leurs sous-dossiers,\n"
    "un rapport par ligne : fichier, numéro de série, numéro du rapport, date de\n"
    "l'archive, nom, société, incident reproductible, mode test, version du\n"
    "système et première ligne de la description de l'incident. Seul le texte\n"
    "du rapport est lu : rien n'est écrit sur le disque. FORMAT :\n"
    "  table  le tableau ci-dessus (par défaut)\n"
    "  csv    CSV (RFC 4180, en UTF-8), un enregistrement par rapport avec tous\n"
    "         les champs du texte du rapport, les listes sur plusieurs lignes\n"
    "  json   un tableau JSON, un objet par rapport avec tous les champs du texte\n"
    "         du rapport, les listes en tableaux de lignes\n"
    "Une archive endommagée ou qui n'est pas un rapport est listée avec la raison\n"
    "(colonne \"erreur\") ; les autres sont listées quand même, et le code de\n"
    "sortie est alors celui de la première erreur (65 pour une archive\n"
    "endommagée).\n";

// The stored name for a terminal: Windows-1252 to UTF-8, no control bytes.
std::string Printable(const std::string& name)
{
    return qx::text::Cp1252ToUtf8(qx::text::WithoutControls(name, qx::text::LineLayout::Replace));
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
    const qx::report::ReportResult result = qx::report::ReadReport(archive);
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

int ListReports(const std::string& format, const std::vector<std::string>& paths)
{
    const std::vector<qxr::ListedReport> reports = qxr::ListReports(paths);
    const std::string out = format == "csv"    ? qxr::ListingCsv(reports)
                            : format == "json" ? qxr::ListingJson(reports)
                                               : qxr::ListingTable(reports);
    int status = qxr::kExitOk;
    for (const qxr::ListedReport& report : reports)
        if (report.status != qxr::kExitOk && status == qxr::kExitOk) status = report.status;
    if (!qxr::WriteStandardOutput("list", out)) return qxr::kExitCannotWrite;
    return status;
}

int DescribeArchive(const std::string& archive)
{
    if (const std::string reason = qx::platform::InputProblem(archive); !reason.empty())
        return qxr::Fail("list", archive, "impossible d'ouvrir l'archive", reason, qxr::kExitNoInput);
    const std::optional<qx::platform::FileStatus> info = qx::platform::StatusOf(archive);
    if (!info || info->kind != qx::platform::FileKind::Regular)
        return qxr::Fail("list", archive, "impossible d'ouvrir l'archive", qx::platform::InputProblem(archive),
                         qxr::kExitNoInput);
    qxcompress_description description{};
    switch (lfDecritArchive(qx::platform::LibraryPath(archive).c_str(), &description)) {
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

int List(const std::vector<std::string>& args)
{
    std::string format;
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--format")
            paths.push_back(args[i]);
        else if (format.empty())
            format = args[++i];
        else
            return qxr::WrongArguments(kUsage);
    }
    if (paths.empty() || (!format.empty() && format != "table" && format != "csv" && format != "json"))
        return qxr::WrongArguments(kUsage);
    const std::optional<qx::platform::FileStatus> info = qx::platform::StatusOf(paths[0]);
    if (format.empty() && paths.size() == 1 && !(info && info->kind == qx::platform::FileKind::Directory))
        return DescribeArchive(paths[0]);
    return ListReports(format, paths);
}

} // namespace

QXR_COMMAND(list, "list", "décrit une archive, ou liste les rapports de plusieurs archives et dossiers", kUsage, List,
            {"--format"});
