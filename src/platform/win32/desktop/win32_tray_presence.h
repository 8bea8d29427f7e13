#pragma once

// The program's icon in the notification area (Shell_NotifyIconW), with the
// tooltip and the menu of the status area on Linux: "À propos de QXBêta..."
// and "Quitter", on a right click or the context-menu key. The icon comes
// back when Explorer restarts.

#include "platform/presence.h"
#include "platform/win32/desktop/owned_window.h"

#include <string>

namespace qx::platform {

class Win32TrayPresence final : public Presence, private OwnedWindow {
public:
    Win32TrayPresence() = default;
    ~Win32TrayPresence() override;

    bool Show(PresenceMenu menu) override;
    void SetToolTip(const std::string& text) override;

private:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    bool AddIcon();
    void ShowMenu();

    PresenceMenu m_menu;
    std::wstring m_toolTip;
    UINT m_taskbarCreated = 0;
    bool m_shown = false;
    bool m_version4 = false;
};

} // namespace qx::platform
