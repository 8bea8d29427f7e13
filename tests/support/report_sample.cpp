// report_sample FOLDER: the E-mail command's archive of one fixed report and
// screenshot, made in FOLDER by the command's own code (its temporary report
// file, the incident arrow, nfCompacte, the report number in FOLDER's
// Orvane.ini), with the report text beside it in report.txt. Built for Linux
// and for Windows from this one source, so that the archives of the two
// builds can be compared byte for byte. Prints the archive's name and the
// subject of the message handed to the mail program.

#include "report/archive/report_text.h"
#include "report/email/email_archive.h"
#include "support/bitmap_fixtures.h"
#include "support/fake_email_ui.h"
#include "support/recording_mail_composer.h"
#include "support/report_record_builder.h"
#include "text/path_parts.h"
#include "text/utf8_path.h"

#include <cstdio>
#include <memory>

namespace {

using namespace qx;

// Every part of a report text (Windows-1252): the nine identity fields, the
// three texts with accented letters and line ends, both answers, the system
// lists and a product code.
CReportRecord SampleRecord()
{
    return test::ReportRecordBuilder()
        .Name("H\xE9l\xE8ne Dupont")
        .Company("Orvane B\xEAta")
        .Address("12 rue de l'\xC9glise", "69003", "Lyon")
        .Phone("04 72 00 00 00")
        .Fax("04 72 00 00 01")
        .Email("helene.dupont@example.fr")
        .Serial("BX1234")
        .Description("L'\xE9" "cran se fige apr\xE8s l'impression.\r\nDeux fois de suite.")
        .Steps("1. Ouvrir un projet\r\n2. Imprimer")
        .Comments("Rien d'autre \x96 merci.")
        .Answers(1, 2)
        .WindowsVersion("Windows NT 10.0.19045")
        .Dll16("QXKERN16.DLL")
        .Modules32("C:\\ORVANE55\\ORVANE55.EXE 5.50.1\r\nC:\\ORVANE55\\QXRT32.DLL 5.50.3")
        .ExeOnDisk("ORVANE55.EXE 5.50.1")
        .DllOnDisk("QXRT32.DLL 5.50.3")
        .ProductCode("QXRT32.DLL", "B01")
        .Build();
}

bool WriteText(const std::string& path, const std::string& text)
{
    const std::unique_ptr<platform::OutputFile> file = platform::LocalFiles().Open(path, platform::OpenMode::Replace);
    if (!file) return false;
    const bool written = file->Write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}) == text.size();
    return file->Close() && written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: report_sample FOLDER\n", stderr);
        return 64;
    }
    const std::string folder = argv[1];
    const CReportRecord record = SampleRecord();
    Bitmap screen = test::ScreenshotLike(320, 200, 24, 7);
    const config::Profile profile(text::PathFromUtf8(folder));
    test::FakeEmailUi ui;
    ui.picked = IncidentPoint{100, 60};
    std::string archive;
    ui.choosePath = [&](const std::string& name) { return archive = text::JoinPath(folder, name); };
    test::RecordingMailComposer mail;
    report::EmailServices services{ui, platform::LocalFiles(), profile, screen, mail, folder};
    if (report::WriteReportArchive(record, services) != report::ArchiveOutcome::Written) {
        std::fputs("report_sample: the archive was not written\n", stderr);
        return 1;
    }
    if (!WriteText(text::JoinPath(folder, "report.txt"), report::BuildReportText(record))) {
        std::fputs("report_sample: report.txt was not written\n", stderr);
        return 1;
    }
    std::printf("%s\n", text::FileNamePart(archive).c_str());
    for (const platform::MailMessage& message : mail.messages) std::printf("%s\n", message.subject.c_str());
    return 0;
}
