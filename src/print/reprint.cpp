#include "print/reprint.h"

#include "print/document_name.h"
#include "print/local_time.h"
#include "print/print_report.h"

namespace qx::print {

std::string ReprintDocumentName(const report::Reprint& reprint)
{
    return ReportDocumentName(reprint.record.m_identity.m_strSerial, reprint.number);
}

JobOutcome PrintReprint(platform::Printer& printer, const report::Reprint& reprint, IncidentPoint incident)
{
    Bitmap image = reprint.image;
    const std::string& number = reprint.number;
    const Printout printout{{reprint.record, [&number] { return number; }, LocalTimeNow},
                            ReprintDocumentName(reprint),
                            ScreenImage{image, image.width, image.height},
                            incident,
                            DisplayInfo{}};
    return PrintReport(printer, printout);
}

report::ReprintCommand MakeReprintCommand(PrinterChooser choosePrinter)
{
    return [choosePrinter = std::move(choosePrinter)](const report::Reprint& reprint, platform::OwnerWindow* owner) {
        std::unique_ptr<platform::Printer> printer = choosePrinter(owner, ReprintDocumentName(reprint));
        if (!printer) return report::ReprintOutcome::Cancelled;
        return PrintReprint(*printer, reprint, IncidentPoint{}) == JobOutcome::Printed ? report::ReprintOutcome::Printed
                                                                                      : report::ReprintOutcome::Failed;
    };
}

} // namespace qx::print
