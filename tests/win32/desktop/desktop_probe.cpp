// The Win32 desktop services run for real under Wine, driven by
// run-desktop-test: one line on standard output for each thing that
// happened, which the script reads.
//   desktop_probe watch    sizes, then the first clipboard image taken,
//                          shown on the pick surface, and the pick
//   desktop_probe claim    what the single-copy rule says to a new copy
//   desktop_probe close    closes the running copy's watcher window, as the
//                          close command of its taskbar button does
//   desktop_probe tray     the notification-area icon, its tooltip, and its
//                          menu opened as a right click on the icon opens it
//   desktop_probe report   the system information the open report dialog
//                          shows: its version line and its module lists,
//                          and the three incident texts as typed
//   desktop_probe pick     whether the pick surface is on the screen

#include "app/core/clipboard_acceptance.h"
#include "app/core/incident_pick.h"
#include "platform/win32/desktop/resource_ids.h"
#include "platform/win32/desktop/win32_clipboard.h"
#include "platform/win32/desktop/win32_desktop.h"
#include "platform/win32/desktop/win32_event_loop.h"
#include "platform/win32/desktop/win32_pick_surface.h"
#include "platform/win32/desktop/win32_single_instance.h"
#include "platform/win32/desktop/win32_tray_presence.h"
#include "platform/win32/desktop/win32_watcher_window.h"
#include "platform/win32/system/wide_text.h"
#include "resources/dialog_ids.h"
#include "screenshot_pattern.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

namespace {

using namespace qx::platform;

void Say(const char* format, auto... values)
{
    std::printf(format, values...);
    std::printf("\n");
    std::fflush(stdout);
}

// The first pixel of the image, on a grid of samples, that is not the
// pattern's; nothing when all agree.
std::optional<qx::IncidentPoint> FirstWrongPixel(const qx::Bitmap& image)
{
    for (int y = 0; y < image.height; y += 7) {
        for (int x = 0; x < image.width; x += 5) {
            const qx::Rgb got = qx::PixelColor(image, x, y);
            const qx::win32_test::PatternColor want = qx::win32_test::PatternAt(x, y);
            if (got.red != want.red || got.green != want.green || got.blue != want.blue) {
                return qx::IncidentPoint{x, y};
            }
        }
    }
    return std::nullopt;
}

// The thread's DPI awareness as Windows 10 names it (2: per monitor, as the
// manifest asks); -1 where the system has no such notion.
int DpiAwareness()
{
    const HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
    using GetContext = HANDLE(WINAPI*)();
    using GetAwareness = int(WINAPI*)(HANDLE);
    const auto getContext = reinterpret_cast<GetContext>(
        reinterpret_cast<void (*)()>(::GetProcAddress(user32, "GetThreadDpiAwarenessContext")));
    const auto getAwareness = reinterpret_cast<GetAwareness>(
        reinterpret_cast<void (*)()>(::GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
    if (getContext == nullptr || getAwareness == nullptr) return -1;
    return getAwareness(getContext());
}

class Probe {
public:
    int Watch()
    {
        for (const ScreenArea& area : m_desktop.ScreenAreas()) {
            Say("area %d %d %d %d", area.image.width, area.image.height, area.area.x, area.area.y);
        }
        const HDC screen = ::GetDC(nullptr);
        Say("dpi %d", ::GetDeviceCaps(screen, LOGPIXELSX));
        ::ReleaseDC(nullptr, screen);
        Say("awareness %d", DpiAwareness());
        const HINSTANCE instance = ::GetModuleHandleW(nullptr);
        Say("resources icon=%d cursor=%d",
            ::LoadIconW(instance, MAKEINTRESOURCEW(kIconApp)) != nullptr ? 1 : 0,
            ::LoadCursorW(instance, MAKEINTRESOURCEW(kCursorPick)) != nullptr ? 1 : 0);

        const std::vector<ScreenArea> areas = m_desktop.ScreenAreas();
        if (areas.empty() || !m_watcher.Create(areas.front().area, [this] { m_loop.Quit(); })) {
            Say("no watcher window");
            return 1;
        }
        m_watcher.Show(WatcherShow::Minimized);
        Say("watcher %s", ::IsIconic(m_watcher.Handle()) != FALSE ? "minimised" : "not minimised");
        // What a click on its taskbar button asks for.
        ::SendMessageW(m_watcher.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
        Say("restore %s", ::IsIconic(m_watcher.Handle()) != FALSE ? "refused" : "done");
        m_clipboard.Watch([this] { OnClipboardChanged(); });
        Say("ready");
        m_loop.Run();
        m_clipboard.StopWatching();
        return 0;
    }

private:
    void OnClipboardChanged()
    {
        if (m_capturing) return;
        const std::optional<BitmapInfo> description = m_clipboard.BitmapDescription();
        if (!description) {
            Say("no bitmap");
            return;
        }
        const auto accepted = qx::app::AcceptClipboardBitmap(*description, m_desktop);
        if (!accepted) {
            Say("refused %d %d", description->width, description->height);
            return;
        }
        const std::optional<qx::Bitmap> image = m_clipboard.CopyBitmap();
        if (!image) {
            Say("gone");
            return;
        }
        m_capturing = true;
        Say("taken %d %d %d %s", image->width, image->height, image->bitsPerPixel,
            accepted->capturedWindow == kNoWindow ? "screen" : "window");
        if (const auto wrong = FirstWrongPixel(*image)) {
            Say("pixels differ at %d %d", wrong->x, wrong->y);
        } else {
            Say("pixels ok");
        }
        m_watcher.Show(WatcherShow::Hidden);
        m_surface.Show(*image,
                       accepted->capturedWindow == kNoWindow ? ImagePlacement::CoversArea : ImagePlacement::OnWhite,
                       accepted->shownOver);
        RECT shown{};
        ::GetWindowRect(m_surface.Window(), &shown);
        Say("pick shown %ld %ld %ld %ld", shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top);
        m_pick.Begin(image->width, image->height);
        m_surface.RunPick(m_pick);
        m_surface.Hide();
        m_watcher.Show(WatcherShow::Minimized);
        const qx::IncidentPoint point = m_pick.Point();
        if (point.IsPicked()) {
            Say("picked %d %d", point.x, point.y);
        } else {
            Say("cancelled");
        }
        m_loop.Quit();
    }

    Win32EventLoop m_loop;
    Win32WatcherWindow m_watcher;
    Win32Desktop m_desktop;
    Win32Clipboard m_clipboard{m_watcher};
    Win32PickSurface m_surface;
    qx::app::IncidentPick m_pick;
    bool m_capturing = false;
};

// The icon's menu, asked for as the notification area asks when the tester
// right-clicks the icon; the script picks an entry with the keyboard.
int Tray()
{
    Win32EventLoop loop;
    Win32TrayPresence presence;
    const bool shown = presence.Show({[] { Say("about chosen"); }, [&loop] {
                                          Say("quit chosen");
                                          loop.Quit();
                                      }});
    Say("tray %s", shown ? "shown" : "not shown");
    if (!shown) return 1;
    presence.SetToolTip("En attente\r\nd'une capture");
    const HWND window = ::FindWindowW(L"QXBeta.Tray", nullptr);
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = 1;
    data.uFlags = NIF_TIP;
    // The icon the shell holds answers to its identity: modifying it works
    // only while it is there.
    Say("icon %s", ::Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE ? "present" : "missing");
    loop.Post([window] {
        // Both forms: the window knows which one its icon's version sends.
        ::PostMessageW(window, WM_APP + 2, 0, MAKELPARAM(WM_CONTEXTMENU, 1));
        ::PostMessageW(window, WM_APP + 2, 0, MAKELPARAM(WM_RBUTTONUP, 1));
        Say("menu asked");
    });
    loop.Run();
    return 0;
}

BOOL CALLBACK FindReportDialog(HWND window, LPARAM found)
{
    if (!::IsWindowVisible(window) || ::GetDlgItem(window, qx::res::kIdLoadedDlls) == nullptr) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The report dialog of the running copy, read as a screen reader would: the
// controls' texts through WM_GETTEXT, line ends shown as " | ".
int ReportFields()
{
    HWND report = nullptr;
    ::EnumWindows(FindReportDialog, reinterpret_cast<LPARAM>(&report));
    if (report == nullptr) {
        Say("no report dialog");
        return 1;
    }
    // WM_GETTEXT itself: GetWindowTextW does not read another program's
    // controls.
    const auto field = [report](int id) {
        const HWND control = ::GetDlgItem(report, id);
        DWORD_PTR length = 0;
        ::SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
        std::wstring text(length + 1, L'\0');
        DWORD_PTR copied = 0;
        ::SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                              5000, &copied);
        text.resize(copied);
        std::string shown = Utf8FromWide(text);
        for (std::size_t end = shown.find("\r\n"); end != std::string::npos; end = shown.find("\r\n", end))
            shown.replace(end, 2, " | ");
        return shown;
    };
    Say("version %s", field(qx::res::kIdWindowsVersion).c_str());
    Say("loaded %s", field(qx::res::kIdLoadedDlls).c_str());
    Say("description %s", field(qx::res::kIdDescription).c_str());
    Say("steps %s", field(qx::res::kIdSteps).c_str());
    Say("comments %s", field(qx::res::kIdComments).c_str());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Lines end in "\n" alone, as the script reads them.
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc == 2 && std::strcmp(argv[1], "watch") == 0) return Probe().Watch();
    if (argc == 2 && std::strcmp(argv[1], "claim") == 0) {
        Win32SingleInstance instance;
        Say(instance.Claim(nullptr) == qx::platform::InstanceClaim::First ? "first" : "already running");
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "tray") == 0) return Tray();
    if (argc == 2 && std::strcmp(argv[1], "report") == 0) return ReportFields();
    if (argc == 2 && std::strcmp(argv[1], "pick") == 0) {
        const HWND pick = ::FindWindowW(Win32PickSurface::ClassName(), nullptr);
        Say(pick != nullptr && ::IsWindowVisible(pick) ? "pick shown" : "no pick");
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "close") == 0) {
        const std::wstring& name = Win32WatcherWindow::Name();
        const HWND watcher = ::FindWindowW(name.c_str(), name.c_str());
        Say(watcher != nullptr && ::PostMessageW(watcher, WM_SYSCOMMAND, SC_CLOSE, 0) != FALSE ? "closed" : "none");
        return 0;
    }
    std::fprintf(stderr, "usage: desktop_probe watch|claim|close|tray|report|pick\n");
    return 64;
}
