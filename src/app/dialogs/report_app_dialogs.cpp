#include "app/dialogs/report_app_dialogs.h"

#include "print/print_command.h"
#include "report/dialogs/notice_dlg.h"
#include "report/dialogs/opening_steps.h"
#include "report/dialogs/small_dialogs.h"
#include "report/email/email_command.h"
#include "wiring/local_system_services.h"

#include <utility>

namespace qx::app {

ReportAppDialogs::ReportAppDialogs(const config::Profile& profile, report::HelpOpener openHelp)
    : m_profile(profile)
    , m_print(print::MakePrintCommand())
    , m_email(report::MakeEmailCommand())
    , m_commands{m_print.get(), m_email.get()}
    , m_openHelp(std::move(openHelp))
{
}

void ReportAppDialogs::RunStartNotice()
{
    report::CNoticeDlg notice(report::kStartNotice, m_profile);
    notice.DoModal();
}

void ReportAppDialogs::RunCaptureNotice()
{
    report::CNoticeDlg notice(report::kCaptureNotice, m_profile);
    notice.DoModal();
}

void ReportAppDialogs::RunReportDialog(report::ReportApplication& application)
{
    const wiring::LocalSystemServices system;
    report::SysinfoOpeningSteps steps(system.Services());
    report::CReportDlg dialog(report::ReportDialogServices{m_profile, application, steps, m_commands, m_openHelp});
    dialog.DoModal();
}

void ReportAppDialogs::RunAbout()
{
    report::CAboutDlg about;
    about.DoModal();
}

} // namespace qx::app
