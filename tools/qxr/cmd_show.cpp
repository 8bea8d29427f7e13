// qxr show ARCHIVE: the report text of a .QXR archive, in UTF-8.
#include "command.h"
#include "exit_codes.h"
#include "report_status.h"
#include "standard_output.h"

#include "report/archive/report_read.h"
#include "text/cp1252.h"
#include "text/terminal_text.h"

#include <cstdio>
#include <string>

namespace {

const char kUsage[] =
    "Usage : qxr show ARCHIVE\n\n"
    "Affiche le texte du rapport contenu dans l'archive ARCHIVE (.QXR), converti\n"
    "de Windows-1252 en UTF-8 ; les fins de ligne \"\\r\\n\" sont conservées et les\n"
    "autres caractères de contrôle (hors tabulation et saut de ligne) sont affichés \"?\".\n"
    "Les archives faites sous Windows et les copies simples sont acceptées.\n"
    "L'archive est décompressée dans un dossier temporaire ($TMPDIR ou /tmp) après\n"
    "vérification de la place libre. Un rapport plus grand que 64 Mio d'image\n"
    "(16 777 216 pixels au plus) et 4 Mio de texte est refusé sans être décompressé.\n";

int Show(const std::vector<std::string>& args)
{
    if (args.size() != 1) return qxr::WrongArguments(kUsage);
    const std::string& archive = args[0];
    const qx::report::ReportResult result = qx::report::ReadReport(archive);
    if (result.error != qx::report::ReportError::None) {
        std::fprintf(stderr, "qxr show: %s\n", qx::report::DescribeReportError(result.error, archive).c_str());
        return qxr::StatusOf(result.error);
    }
    const auto text = result.report.Text();
    const std::string shown = qx::text::WithoutControls(
        std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), qx::text::LineLayout::Keep);
    const std::string utf8 = qx::text::Cp1252ToUtf8(shown);
    return qxr::WriteStandardOutput("show", utf8) ? qxr::kExitOk : qxr::kExitCannotWrite;
}

} // namespace

QXR_COMMAND(show, "show", "affiche le texte du rapport d'une archive .QXR", kUsage, Show);
