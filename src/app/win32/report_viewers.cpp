#include "app/win32/report_viewers.h"

#include "platform/win32/desktop/win32_message_boxes.h"
#include "platform/win32/system/wide_text.h"
#include "print/reprint.h"
#include "report/email/win32/save_archive_dialog.h"
#include "report/viewer/report_viewer_dlg.h"
#include "resources/string_ids.h"
#include "ui/win32/win32_dialog_window.h"

#include <windows.h>

namespace qx::app {
namespace {

using Viewers = std::vector<std::unique_ptr<report::CReportViewerDlg>>;

std::optional<std::string> ChooseImageFile(platform::OwnerWindow* owner, const std::string& defaultName)
{
    return report::RunSaveFileDialog(owner, defaultName, L"png", res::kImageFileFilter);
}

bool AnyShown(const Viewers& viewers)
{
    for (const auto& viewer : viewers)
        if (viewer->Window() != nullptr && viewer->Window()->IsWindowVisible()) return true;
    return false;
}

// The dialog manager's keys (Tab, Enter, Escape, the mnemonics) for the
// viewer the message is for.
bool IsViewerMessage(const Viewers& viewers, MSG& message)
{
    for (const auto& viewer : viewers) {
        const HWND window = ui::HandleOf(viewer->Window());
        if (window != nullptr && ::IsDialogMessageW(window, &message)) return true;
    }
    return false;
}

} // namespace

int RunReportViewers(const std::vector<std::string>& archivePaths)
{
    const report::ViewerServices services{print::MakeDesktopReprintCommand(), ChooseImageFile};
    std::vector<std::string> errors;
    const Viewers viewers = report::OpenReportViewers(archivePaths, services, errors);
    if (!errors.empty()) {
        std::string text;
        for (const std::string& error : errors) text += (text.empty() ? "" : "\n\n") + error;
        ::MessageBoxW(nullptr, platform::WideFromUtf8(text).c_str(), platform::ApplicationCaption().c_str(),
                      MB_OK | MB_ICONEXCLAMATION);
    }
    if (viewers.empty()) return 1;
    // A closed viewer is hidden: the program ends when none is left shown.
    MSG message;
    while (AnyShown(viewers) && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsViewerMessage(viewers, message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return errors.empty() ? 0 : 1;
}

} // namespace qx::app
