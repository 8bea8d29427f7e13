#pragma once

// The application's dialogs, written once over the dialog layer: the two
// notices, a new report dialog for every capture with this machine's system
// information and the Print and E-mail commands, made once for them all,
// and the about box. The desktop gives its help file's opener.

#include "app/core/app_dialogs.h"
#include "config/profile.h"
#include "report/dialogs/report_dlg.h"
#include "report/report_commands.h"

#include <memory>

namespace qx::app {

class ReportAppDialogs final : public AppDialogs {
public:
    ReportAppDialogs(const config::Profile& profile, report::HelpOpener openHelp);

    void RunStartNotice() override;
    void RunCaptureNotice() override;
    void RunReportDialog(report::ReportApplication& application) override;
    void RunAbout() override;

private:
    const config::Profile& m_profile;
    const std::unique_ptr<report::ReportCommand> m_print;
    const std::unique_ptr<report::ReportCommand> m_email;
    report::ReportCommands m_commands;
    report::HelpOpener m_openHelp;
};

} // namespace qx::app
