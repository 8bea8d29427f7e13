#pragma once

// The printer set-up dialog of Windows (PrintDlgW): the tester picks a
// printer and its settings; "Microsoft Print to PDF" is one of them.

#include "platform/owner_window.h"
#include "platform/printer.h"

#include <memory>
#include <string>

namespace qx::platform {

// Test and automation hook, as on the other desktop: when this environment
// variable names a file, no dialog is shown and the default printer writes
// the job to that file (DOCINFO.lpszOutput: a PDF from "Microsoft Print to
// PDF", the driver's PostScript from a PostScript printer).
inline constexpr const char* kPrintToFileVariable = "QX_PRINT_TO_PDF";

// Runs the dialog modally over `owner` for the job `documentName`
// (Windows-1252). The chosen printer, or null when the dialog did not end
// with OK or the printer's context could not be made. A printer that would
// ask for a file itself (its port is "FILE:" or "PORTPROMPT:", as "Microsoft
// Print to PDF" does) gets the save dialog offering `documentName` with
// ".pdf" in the current folder, as the other desktop offers it.
std::unique_ptr<Printer> ChoosePrinter(OwnerWindow* owner, const std::string& documentName);

} // namespace qx::platform
