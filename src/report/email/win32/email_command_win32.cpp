#include "report/email/email_command.h"

#include "platform/win32/mail/mapi_mail_composer.h"
#include "platform/win32/system/win32_files.h"
#include "report/dialogs/notice_dlg.h"
#include "report/email/email_archive.h"
#include "report/email/email_ui.h"
#include "report/email/win32/save_archive_dialog.h"

namespace qx::report {
namespace {

// The command's user interface: the report dialog's host, the save dialog
// and the e-mail notice.
class HostEmailUi final : public EmailUi {
public:
    explicit HostEmailUi(ReportCommandHost& host) : m_host(host) {}

    void ShowMailNotice() override
    {
        CNoticeDlg notice(kMailNotice, m_host.Profile());
        notice.DoModal();
    }
    void SaveIdentity() override { m_host.SaveIdentity(); }
    std::optional<std::string> AskArchivePath(const std::string& defaultName) override
    {
        return RunSaveArchiveDialog(m_host.DialogWindow(), defaultName);
    }
    IncidentPoint PickIncidentPoint() override { return m_host.PickIncidentPoint(); }
    void OpenBusyWindow() override { m_host.OpenBusyWindow(); }
    void CloseBusyWindow() override { m_host.CloseBusyWindow(); }
    void SetWaitCursor(WaitCursor cursor) override { m_host.SetWaitCursor(cursor); }
    void RunLongStep(const std::function<void()>& step) override { m_host.RunLongStep(step); }
    void ShowMessage(const std::string& text) override { m_host.ShowMessage(text); }

private:
    ReportCommandHost& m_host;
};

class EmailCommand final : public ReportCommand {
public:
    void Run(ReportCommandHost& host) override
    {
        HostEmailUi ui(host);
        EmailServices services{ui, m_files, host.Profile(), host.ScreenImage(), m_mail};
        RunEmailCommand(host.Record(), services);
    }

private:
    platform::Win32Files m_files;
    platform::MapiMailComposer m_mail;
};

} // namespace

std::unique_ptr<ReportCommand> MakeEmailCommand()
{
    return std::make_unique<EmailCommand>();
}

} // namespace qx::report
