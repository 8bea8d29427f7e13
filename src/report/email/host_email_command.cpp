#include "report/email/host_email_command.h"

#include "report/dialogs/notice_dlg.h"
#include "report/email/email_archive.h"
#include "report/email/email_ui.h"

#include <utility>

namespace qx::report {
namespace {

// The command's user interface: the report dialog's host, the save dialog
// and the e-mail notice.
class HostEmailUi final : public EmailUi {
public:
    HostEmailUi(ReportCommandHost& host, const SaveArchiveDialog& saveDialog)
        : m_host(host), m_saveDialog(saveDialog)
    {
    }

    void ShowMailNotice() override
    {
        CNoticeDlg notice(kMailNotice, m_host.Profile());
        notice.DoModal();
    }
    void SaveIdentity() override { m_host.SaveIdentity(); }
    std::optional<std::string> AskArchivePath(const std::string& defaultName) override
    {
        return m_saveDialog(m_host.DialogWindow(), defaultName);
    }
    IncidentPoint PickIncidentPoint() override { return m_host.PickIncidentPoint(); }
    void OpenBusyWindow() override { m_host.OpenBusyWindow(); }
    void CloseBusyWindow() override { m_host.CloseBusyWindow(); }
    void SetWaitCursor(WaitCursor cursor) override { m_host.SetWaitCursor(cursor); }
    void RunLongStep(const std::function<void()>& step) override { m_host.RunLongStep(step); }
    void ShowMessage(const std::string& text) override { m_host.ShowMessage(text); }

private:
    ReportCommandHost& m_host;
    const SaveArchiveDialog& m_saveDialog;
};

class EmailCommand final : public ReportCommand {
public:
    EmailCommand(SaveArchiveDialog saveDialog, std::unique_ptr<platform::Files> files,
                 std::unique_ptr<platform::MailComposer> mail)
        : m_saveDialog(std::move(saveDialog)), m_files(std::move(files)), m_mail(std::move(mail))
    {
    }

    void Run(ReportCommandHost& host) override
    {
        HostEmailUi ui(host, m_saveDialog);
        EmailServices services{ui, *m_files, host.Profile(), host.ScreenImage(), *m_mail};
        RunEmailCommand(host.Record(), services);
    }

private:
    SaveArchiveDialog m_saveDialog;
    std::unique_ptr<platform::Files> m_files;
    std::unique_ptr<platform::MailComposer> m_mail;
};

} // namespace

std::unique_ptr<ReportCommand> MakeHostEmailCommand(SaveArchiveDialog saveDialog,
                                                    std::unique_ptr<platform::Files> files,
                                                    std::unique_ptr<platform::MailComposer> mail)
{
    return std::make_unique<EmailCommand>(std::move(saveDialog), std::move(files), std::move(mail));
}

} // namespace qx::report
