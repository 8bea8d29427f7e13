// QXBêta on Windows: waits beside the Orvane environment for a screenshot on
// the clipboard and opens an incident report for it; given report archives,
// it shows each in a viewer instead. The same application core as on Linux,
// wired to the Win32 realisations of the platform.

#include "app/core/beta_app.h"
#include "app/core/report_arguments.h"
#include "app/dialogs/report_app_dialogs.h"
#include "app/win32/report_viewers.h"
#include "config/profile.h"
#include "platform/files.h"
#include "platform/win32/desktop/shell_help.h"
#include "platform/win32/desktop/win32_clipboard.h"
#include "platform/win32/desktop/win32_desktop.h"
#include "platform/win32/desktop/win32_event_loop.h"
#include "platform/win32/desktop/win32_message_boxes.h"
#include "platform/win32/desktop/win32_pick_surface.h"
#include "platform/win32/desktop/win32_single_instance.h"
#include "platform/win32/desktop/win32_tray_presence.h"
#include "platform/win32/desktop/win32_watcher_window.h"
#include "platform/win32/system/command_line.h"
#include "ui/win32/named_controls.h"

#include <windows.h>

#include <commctrl.h>

int main()
{
    // The system's current look for the dialogs' controls (Common Controls 6,
    // which the manifest asks for).
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    ::InitCommonControlsEx(&controls);
    const qx::ui::ComApartment apartment;

    const std::vector<std::string> archives = qx::app::ReportArchiveArguments(qx::platform::CommandLineArguments());
    if (!archives.empty()) return qx::app::RunReportViewers(archives);

    const qx::config::Profile profile = qx::config::Profile::ForCurrentUser();
    qx::platform::Win32MessageBoxes messages;
    qx::platform::Win32Desktop desktop;
    qx::platform::Win32EventLoop loop;
    qx::platform::Win32WatcherWindow watcher;
    qx::platform::Win32Clipboard clipboard(watcher);
    qx::platform::Win32SingleInstance instance;
    qx::platform::Win32PickSurface pickSurface;
    qx::platform::Win32TrayPresence presence;

    qx::app::ReportAppDialogs dialogs(profile, qx::platform::OpenHelpBesideProgram);

    qx::app::CBetaApp app(qx::app::AppServices{profile, qx::platform::LocalFiles(), messages, desktop, clipboard, loop,
                                               instance, watcher, pickSurface, dialogs, presence});
    return app.InitInstance() ? 0 : 1;
}
