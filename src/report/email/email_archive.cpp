#include "report/email/email_archive.h"

#include "bitmap/incident_marker.h"
#include "config/keys.h"
#include "config/notices.h"
#include "record/archive_name.h"
#include "report/archive/report_archive_writer.h"
#include "report/email/mail_handover.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

namespace qx::report {
namespace {

// Deletes the temporary report file when the command ends, on every path.
class TempFile {
public:
    TempFile(platform::Files& files, std::string path) : m_files(files), m_path(std::move(path)) {}
    ~TempFile() { Remove(); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& Path() const { return m_path; }

    void Remove()
    {
        if (!m_removed) m_files.Remove(m_path);
        m_removed = true;
    }

private:
    platform::Files& m_files;
    std::string m_path;
    bool m_removed = false;
};

// The busy window's end on a failure: the wait cursor off and the busy
// window closed before the message, which would otherwise open under it.
ArchiveOutcome EndWithMessage(EmailUi& ui, TempFile& temp, res::StringId textId, ArchiveOutcome outcome)
{
    temp.Remove();
    ui.SetWaitCursor(WaitCursor::Off);
    ui.CloseBusyWindow();
    ui.ShowMessage(LoadResString(textId));
    return outcome;
}

// The arrow of the printout at the picked point, so that support sees where
// the incident is; it stays in the kept image, as the printout's does.
void MarkIncident(Bitmap& screen, IncidentPoint incident)
{
    if (!incident.IsPicked()) return;
    const bitmap::PlacedMarker marker =
        bitmap::PlaceMarkerInside(incident, bitmap::kMarkerScale, screen.width, screen.height);
    bitmap::DrawIncidentMarker(screen, marker.tip, bitmap::kMarkerScale, marker.shaft);
}

// The report file made in `tempPath`, then packed into `archivePath`.
ArchiveOutcome WriteAndPack(platform::Files& files, const Bitmap& screen, const CReportRecord& record,
                            const std::string& tempPath, const std::string& archivePath)
{
    switch (WriteReportFile(files, screen, record, tempPath)) {
    case ReportFileWrite::Written: break;
    case ReportFileWrite::BitmapFailed: return ArchiveOutcome::BitmapFailed;
    case ReportFileWrite::OpenFailed: return ArchiveOutcome::OpenFailed;
    case ReportFileWrite::TextFailed: return ArchiveOutcome::TextFailed;
    }
    return PackReportFile(tempPath, archivePath) ? ArchiveOutcome::Written : ArchiveOutcome::PackFailed;
}

} // namespace

ArchiveOutcome WriteReportArchive(const CReportRecord& record, EmailServices& s)
{
    const std::string defaultName =
        qx::record::DefaultArchiveName(record.m_identity.m_strSerial, config::ReadReportNumber(s.profile));
    const std::optional<std::string> archivePath = s.ui.AskArchivePath(defaultName);
    if (!archivePath) return ArchiveOutcome::Cancelled;

    const std::optional<std::string> tempPath = s.files.CreateTempFile(s.tempFolder, kTempPrefix);
    if (!tempPath) {
        s.ui.ShowMessage(LoadResString(res::kMsgTempFileError));
        return ArchiveOutcome::TempFileFailed;
    }
    TempFile temp(s.files, *tempPath);

    MarkIncident(s.screen, s.ui.PickIncidentPoint());
    s.ui.OpenBusyWindow();
    s.ui.SetWaitCursor(WaitCursor::On);

    // The writing and the packing run while the windows are served.
    ArchiveOutcome outcome = ArchiveOutcome::Written;
    s.ui.RunLongStep([&] { outcome = WriteAndPack(s.files, s.screen, record, temp.Path(), *archivePath); });
    switch (outcome) {
    case ArchiveOutcome::Written: break;
    case ArchiveOutcome::OpenFailed: return EndWithMessage(s.ui, temp, res::kMsgCannotOpenFile, outcome);
    default: return EndWithMessage(s.ui, temp, res::kMsgArchiveFailed, outcome);
    }

    temp.Remove();
    config::IncrementReportNumber(s.profile);
    s.ui.CloseBusyWindow();
    s.ui.SetWaitCursor(WaitCursor::Off);
    HandOverArchive(*archivePath, s.profile, s.mail, s.ui);
    return ArchiveOutcome::Written;
}

ArchiveOutcome RunEmailCommand(const CReportRecord& record, EmailServices& s)
{
    if (config::IsNoticeEnabled(s.profile, config::kKeyMailNotice)) s.ui.ShowMailNotice();
    s.ui.SaveIdentity();
    return WriteReportArchive(record, s);
}

} // namespace qx::report
