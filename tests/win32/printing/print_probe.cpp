// The printed report on a Windows printer: the default printer chosen
// without a dialog (the automation hook names the output file), the report
// printed by the same page code as on the other desktop, and what the
// printer context said printed for the test script to compare with the
// pages read back.

#include "platform/win32/printer/printer_dialog.h"
#include "print/document_name.h"
#include "print/print_report.h"
#include "report_record_builder.h"
#include "text/cp1252.h"

#include <cstdio>

int main()
{
    using namespace qx;
    const CReportRecord record = test::ReportRecordBuilder()
                                     .Name(text::Utf8ToCp1252("Zoé Lefèvre"))
                                     .Company(text::Utf8ToCp1252("Société Générale"))
                                     .Serial("BX 1234")
                                     .Description(text::Utf8ToCp1252("L'écran se fige\r\n\r\naprès l'impression."))
                                     .Answers(0, 1)
                                     .Build();
    const std::string documentName = print::ReportDocumentName(record.m_identity.m_strSerial, "7");
    std::unique_ptr<platform::Printer> printer = platform::ChoosePrinter(nullptr, documentName);
    if (!printer) {
        std::printf("no printer\n");
        return 1;
    }
    std::printf("document %s\n", documentName.c_str());
    std::printf("horzres %d vertres %d logpixelsy %d\n", printer->GetDeviceCaps(platform::DeviceCap::HorzRes),
                printer->GetDeviceCaps(platform::DeviceCap::VertRes),
                printer->GetDeviceCaps(platform::DeviceCap::LogPixelsY));

    // Left half red, right half blue: the last page's picture.
    Bitmap image = MakeBitmap(320, 200, 32);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) SetPixelColor(image, x, y, x < 160 ? Rgb{255, 0, 0} : Rgb{0, 0, 255});
    }
    const print::Printout printout{
        {record, [] { return std::string("7"); }, [] {
             std::tm day{};
             day.tm_mday = 14;
             day.tm_mon = 6;
             day.tm_year = 126;
             return day;
         }},
        documentName,
        {image, image.width, image.height},
        IncidentPoint{100, 100},
        {image.width, {}},
    };
    const print::JobOutcome outcome = print::PrintReport(*printer, printout);
    std::printf("%s\n", outcome == print::JobOutcome::Printed ? "printed" : "not started");
    return outcome == print::JobOutcome::Printed ? 0 : 1;
}
