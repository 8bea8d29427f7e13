#include "app/win32/win32_app_dialogs.h"

#include "platform/win32/desktop/shell_help.h"
#include "report/dialogs/notice_dlg.h"
#include "report/dialogs/opening_steps.h"
#include "report/dialogs/report_dlg.h"
#include "report/dialogs/small_dialogs.h"
#include "wiring/win32/local_system_services.h"

namespace qx::app {

Win32AppDialogs::Win32AppDialogs(const config::Profile& profile, report::ReportCommands commands)
    : m_profile(profile)
    , m_commands(commands)
{
}

void Win32AppDialogs::RunStartNotice()
{
    report::CNoticeDlg notice(report::kStartNotice, m_profile);
    notice.DoModal();
}

void Win32AppDialogs::RunCaptureNotice()
{
    report::CNoticeDlg notice(report::kCaptureNotice, m_profile);
    notice.DoModal();
}

void Win32AppDialogs::RunReportDialog(report::ReportApplication& application)
{
    const wiring::LocalSystemServices system;
    report::SysinfoOpeningSteps steps(system.Services());
    report::CReportDlg dialog(
        report::ReportDialogServices{m_profile, application, steps, m_commands, platform::OpenHelpBesideProgram});
    dialog.DoModal();
}

void Win32AppDialogs::RunAbout()
{
    report::CAboutDlg about;
    about.DoModal();
}

} // namespace qx::app
