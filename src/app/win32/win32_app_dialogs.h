#pragma once

// The application's dialogs on Windows: the same dialogs as on Linux (the
// two notices, a new report dialog for every capture, the about box) on the
// Win32 realisation of the dialog layer, with this machine's system
// information and the help file beside the program.

#include "app/core/app_dialogs.h"
#include "config/profile.h"
#include "report/report_commands.h"

namespace qx::app {

class Win32AppDialogs final : public AppDialogs {
public:
    Win32AppDialogs(const config::Profile& profile, report::ReportCommands commands);

    void RunStartNotice() override;
    void RunCaptureNotice() override;
    void RunReportDialog(report::ReportApplication& application) override;
    void RunAbout() override;

private:
    const config::Profile& m_profile;
    report::ReportCommands m_commands;
};

} // namespace qx::app
