#pragma once

// The report viewer (dialog 148): a received report shown read-only in the
// report dialog's layout, with the tester's identity and the screenshot
// beside it. One window per archive, modeless; it prints the report again
// and saves the screenshot as a PNG file.

#include "report/viewer/viewed_report.h"
#include "report/viewer/viewer_services.h"
#include "ui/dialog.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qx::report {

class CReportViewerDlg final : public ui::CDialog {
public:
    CReportViewerDlg(ViewedReport report, ViewerServices services);

    const ViewedReport& Report() const { return m_report; }

    void OnPrint();
    void OnSaveImage();
    void OnActualSize();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange& dx) override;

private:
    platform::OwnerWindow* Owner() const;

    ViewedReport m_report;
    ViewerServices m_services;
    CReportRecord m_shown; // the record as the controls show it
};

// Opens a viewer for each archive of `paths` that reads as a report; the
// French reason (UTF-8) of each that does not is added to `errors`.
std::vector<std::unique_ptr<CReportViewerDlg>> OpenReportViewers(const std::vector<std::string>& paths,
                                                                 const ViewerServices& services,
                                                                 std::vector<std::string>& errors);

} // namespace qx::report
