#pragma once

// qxr print ARCHIVE [--pdf FILE] [--point X,Y]: the fax form of a received
// report, printed through the desktop program's own print code on the
// printers of the desktop at hand (Qt's on Linux, GDI's on Windows).

#include "platform/printer.h"

#include <memory>
#include <string>
#include <vector>

namespace qxr {

// The printers of one desktop.
class PrintDevices {
public:
    virtual ~PrintDevices() = default;

    // Makes the desktop ready to print (to a PDF file when `toPdf`); why it
    // cannot, or "".
    virtual std::string Prepare(bool toPdf) = 0;

    // The printer chosen in the desktop's print dialog; null when cancelled.
    virtual std::unique_ptr<qx::platform::Printer> Choose(const std::string& documentName) = 0;

    // A printer that writes the PDF file `path`; null, and `why` the file
    // cannot be written when there is more to say than that it was
    // cancelled, when there is none.
    virtual std::unique_ptr<qx::platform::Printer> Pdf(const std::string& path, const std::string& documentName,
                                                       std::string& why) = 0;

    // Once the job to the PDF printer has ended: the file put under its name
    // where the devices write it beside; why it is not whole, or "".
    virtual std::string FinishPdf() = 0;
};

// Runs the command on `args` as qxr's command table hands them on (help
// answered, "--" taken out, each option beside its value); returns the exit
// status.
int RunPrint(const std::vector<std::string>& args, PrintDevices& devices);

} // namespace qxr
