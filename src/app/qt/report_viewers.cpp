#include "app/qt/report_viewers.h"

#include "platform/qt/common/message_box.h"
#include "platform/qt/common/owner_widget.h"
#include "print/reprint.h"
#include "report/email/qt/save_archive_dialog.h"
#include "report/viewer/report_viewer_dlg.h"
#include "resources/string_ids.h"

#include <QApplication>

#include <cstdio>

namespace qx::app {
namespace {

constexpr const char* kImageSuffix = "png";

std::optional<std::string> ChooseImageFile(platform::OwnerWindow* owner, const std::string& defaultName)
{
    return report::RunSaveFileDialog(platform::WidgetOf(owner), defaultName, kImageSuffix, res::kImageFileFilter);
}

} // namespace

int RunReportViewers(const std::vector<std::string>& archivePaths)
{
    const report::ViewerServices services{print::MakeDesktopReprintCommand(), ChooseImageFile};
    std::vector<std::string> errors;
    const std::vector<std::unique_ptr<report::CReportViewerDlg>> viewers =
        report::OpenReportViewers(archivePaths, services, errors);
    if (!errors.empty()) {
        QString text;
        for (const std::string& error : errors) {
            std::fprintf(stderr, "qxbeta: %s\n", error.c_str());
            text += (text.isEmpty() ? QString() : QStringLiteral("\n\n")) + QString::fromUtf8(error);
        }
        ui::ShowMessageBox(nullptr, text, ui::ApplicationCaption(), ui::BoxIcon::Exclamation);
    }
    if (viewers.empty()) return 1;
    QApplication::exec();
    return errors.empty() ? 0 : 1;
}

} // namespace qx::app
