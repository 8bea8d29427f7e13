// On Windows qxr prints itself: GDI is part of the system, as the print
// dialog and "Microsoft Print to PDF" are.
#include "print_program.h"

#include "print_archive.h"

#include "platform/win32/printer/pdf_printer.h"
#include "platform/win32/printer/printer_dialog.h"

namespace qxr {
namespace {

class GdiPrintDevices final : public PrintDevices {
public:
    std::string Prepare(bool /*toPdf*/) override { return {}; }

    std::unique_ptr<qx::platform::Printer> Choose(const std::string& documentName) override
    {
        return qx::platform::ChoosePrinter(nullptr, documentName);
    }

    std::unique_ptr<qx::platform::Printer> Pdf(const std::string& path, const std::string& /*documentName*/,
                                               std::string& why) override
    {
        std::unique_ptr<qx::platform::Printer> printer = qx::platform::MakePdfFilePrinter(path);
        if (!printer)
            why = "l'imprimante \"Microsoft Print to PDF\" est absente (Windows 10 et suivants) ; "
                  "sans --pdf, choisissez une autre imprimante";
        return printer;
    }

    // The spooler writes the file once the job has left: nothing more to do.
    std::string FinishPdf() override { return {}; }
};

} // namespace

int RunPrintProgram(const std::vector<std::string>& args)
{
    GdiPrintDevices devices;
    return RunPrint(args, devices);
}

} // namespace qxr
