#pragma once

// A received report printed again, as the desktop printed it: its own
// report number, the date of this printout, the screenshot as it came (with
// the arrow the tester drew, when there was one) or with an arrow at a
// point asked for now.

#include "bitmap/incident_point.h"
#include "platform/printer.h"
#include "print/print_job.h"
#include "report/archive/report_reprint.h"
#include "report/viewer/viewer_services.h"

#include <functional>
#include <memory>
#include <string>

namespace qx::print {

// The print job's name for `reprint`, as the desktop named it.
std::string ReprintDocumentName(const report::Reprint& reprint);

// Prints `reprint` on `printer`; an arrow at `incident`, when picked, is
// drawn into a copy of its image.
JobOutcome PrintReprint(platform::Printer& printer, const report::Reprint& reprint, IncidentPoint incident);

// The printer for the job `documentName`, chosen over `owner`; null when
// none was chosen.
using PrinterChooser =
    std::function<std::unique_ptr<platform::Printer>(platform::OwnerWindow* owner, const std::string& documentName)>;

// The viewer's "Imprimer": the printer chosen, then the report printed as
// it came, with no arrow of its own.
report::ReprintCommand MakeReprintCommand(PrinterChooser choosePrinter);

// The same with the desktop's printer dialog (library qx_print_qt).
report::ReprintCommand MakeDesktopReprintCommand();

} // namespace qx::print
