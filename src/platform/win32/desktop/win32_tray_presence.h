#pragma once

// The program's icon in the notification area (Shell_NotifyIconW), with the
// tooltip and the menu of the status area on Linux: "À propos de QXBêta..."
// and "Quitter", on a right click or the context-menu key. The icon comes
// back when Explorer restarts.

#include "platform/presence.h"
#include "platform/win32/desktop/gdi_handles.h"

#include <string>

namespace qx::platform {

class Win32TrayPresence final : public Presence {
public:
    Win32TrayPresence() = default;
    ~Win32TrayPresence() override;
    Win32TrayPresence(const Win32TrayPresence&) = delete;
    Win32TrayPresence& operator=(const Win32TrayPresence&) = delete;

    bool Show(PresenceMenu menu) override;
    void SetToolTip(const std::string& text) override;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool AddIcon();
    void ShowMenu();

    UniqueWindow m_window;
    PresenceMenu m_menu;
    std::wstring m_toolTip;
    UINT m_taskbarCreated = 0;
    bool m_shown = false;
    bool m_version4 = false;
};

} // namespace qx::platform
