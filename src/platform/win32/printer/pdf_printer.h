#pragma once

// A PDF file written by the "Microsoft Print to PDF" printer of Windows 10
// and later, without its save dialog.

#include "platform/printer.h"

#include <memory>
#include <string>

namespace qx::platform {

// The printer whose job becomes the PDF file `path` (UTF-8); null when this
// Windows has no "Microsoft Print to PDF" printer.
std::unique_ptr<Printer> MakePdfFilePrinter(const std::string& path);

} // namespace qx::platform
