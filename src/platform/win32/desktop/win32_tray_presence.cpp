#include "platform/win32/desktop/win32_tray_presence.h"

#include "platform/win32/desktop/resource_ids.h"
#include "platform/win32/desktop/wide_cp1252.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <shellapi.h>

#include <algorithm>

namespace qx::platform {
namespace {

constexpr wchar_t kClassName[] = L"QXBeta.Tray";
constexpr UINT kIconId = 1;
constexpr UINT kNotify = WM_APP + 2;
constexpr UINT kMenuAbout = 1;
constexpr UINT kMenuQuit = 2;

NOTIFYICONDATAW IconData(HWND window)
{
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = kIconId;
    return data;
}

// A tooltip's lines are separated by "\n" alone; it holds 127 characters.
std::wstring ToolTipText(const std::string& cp1252)
{
    std::wstring text = WideFromCp1252(cp1252);
    std::erase(text, L'\r');
    constexpr std::size_t kMaxTip = std::size(NOTIFYICONDATAW{}.szTip) - 1;
    if (text.size() > kMaxTip) text.resize(kMaxTip);
    return text;
}

} // namespace

Win32TrayPresence::~Win32TrayPresence()
{
    if (m_window && m_shown) {
        NOTIFYICONDATAW data = IconData(m_window.get());
        ::Shell_NotifyIconW(NIM_DELETE, &data);
    }
}

bool Win32TrayPresence::Show(PresenceMenu menu)
{
    m_menu = std::move(menu);
    WNDCLASSEXW windowClass{};
    windowClass.lpszClassName = kClassName;
    // A hidden top-level window: message-only ones miss Explorer's restart.
    if (!CreateOwned(windowClass, 0, L"", WS_POPUP, 0, 0, 0, 0)) return false;
    m_taskbarCreated = ::RegisterWindowMessageW(L"TaskbarCreated");
    m_shown = AddIcon();
    return m_shown;
}

bool Win32TrayPresence::AddIcon()
{
    NOTIFYICONDATAW data = IconData(m_window.get());
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP;
    data.uCallbackMessage = kNotify;
    data.hIcon = static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kIconApp), IMAGE_ICON,
                                                 ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON),
                                                 LR_DEFAULTCOLOR | LR_SHARED));
    m_toolTip.copy(data.szTip, std::size(data.szTip) - 1);
    if (::Shell_NotifyIconW(NIM_ADD, &data) == FALSE) return false;
    data.uVersion = NOTIFYICON_VERSION_4;
    m_version4 = ::Shell_NotifyIconW(NIM_SETVERSION, &data) != FALSE;
    return true;
}

void Win32TrayPresence::SetToolTip(const std::string& text)
{
    m_toolTip = ToolTipText(text);
    if (!m_shown) return;
    NOTIFYICONDATAW data = IconData(m_window.get());
    data.uFlags = NIF_TIP | NIF_SHOWTIP;
    m_toolTip.copy(data.szTip, std::size(data.szTip) - 1);
    ::Shell_NotifyIconW(NIM_MODIFY, &data);
}

void Win32TrayPresence::ShowMenu()
{
    const UniqueMenu menu(::CreatePopupMenu());
    if (!menu) return;
    const std::wstring about = WideFromCp1252(res::LoadResString(res::kPresenceMenuAbout));
    const std::wstring quit = WideFromCp1252(res::LoadResString(res::kPresenceMenuQuit));
    ::AppendMenuW(menu.get(), MF_STRING, kMenuAbout, about.c_str());
    ::AppendMenuW(menu.get(), MF_STRING, kMenuQuit, quit.c_str());
    POINT at;
    ::GetCursorPos(&at);
    // The menu closes when the tester clicks elsewhere only if its owner is
    // in the foreground.
    ::SetForegroundWindow(m_window.get());
    const UINT chosen = static_cast<UINT>(::TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y,
                                                           0, m_window.get(), nullptr));
    ::PostMessageW(m_window.get(), WM_NULL, 0, 0);
    if (chosen == kMenuAbout && m_menu.about) m_menu.about();
    if (chosen == kMenuQuit && m_menu.quit) m_menu.quit();
}

LRESULT Win32TrayPresence::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kNotify) {
        // The event is in the low word of lParam; version 4 names the menu
        // request itself, the older versions only the right button.
        const UINT event = LOWORD(lParam);
        if (event == (m_version4 ? WM_CONTEXTMENU : WM_RBUTTONUP)) ShowMenu();
        return 0;
    }
    if (message == m_taskbarCreated && m_taskbarCreated != 0) {
        m_shown = AddIcon();
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

} // namespace qx::platform
