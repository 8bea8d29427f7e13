#pragma once

// The Win32 window of a running CDialog: its template built in memory and
// run by DialogBoxIndirectParamW (modal) or CreateDialogIndirectParamW
// (modeless). The dialog manager does what the dialog layer promises: Enter
// presses the default button, Escape and the close box send IDCANCEL, Tab
// follows the template's order, the first tab stop takes the focus; the
// buttons' commands and the appended system-menu entries reach the dialog
// object.

// Before windows.h: the dialog layer's command numbers are constants of its
// own, windows.h makes macros of the same names.
#include "ui/dialog.h"
#include "ui/dialog_window.h"
#include "ui/win32/win32_control.h"

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <vector>

namespace qx::ui {

class Win32DialogWindow final : public DialogWindow {
public:
    Win32DialogWindow(CDialog& owner, const res::DialogTemplate& dialogTemplate);
    ~Win32DialogWindow() override;
    Win32DialogWindow(const Win32DialogWindow&) = delete;
    Win32DialogWindow& operator=(const Win32DialogWindow&) = delete;

    void RunModal() override;
    void RunModeless() override;
    void End(int result) override;
    void ShowWindow(ShowCommand command) override;
    bool IsWindowVisible() const override;
    void UpdateWindow() override;
    void SetForegroundWindow() override;
    void SetCaption(std::string_view text) override;
    Control* GetDlgItem(int controlId) const override;
    BaseUnits Units() const override;
    void AppendSystemMenu(int command, std::string_view text) override;
    void ShowMessageBox(std::string_view text, platform::MessageIcon icon) override;
    platform::OwnerWindow* Owner() override;

    // The dialog's window while it runs, else null.
    HWND Handle() const { return m_window; }

private:
    struct FontDeleter {
        void operator()(HFONT font) const { ::DeleteObject(font); }
    };
    using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR InitDialog(HWND window);
    void Command(int id, int notification);
    HFONT MakeFont(const LogicalFont& font);

    CDialog& m_owner;
    const res::DialogTemplate& m_template;
    std::vector<std::uint16_t> m_bytes;
    HWND m_window = nullptr;
    bool m_modal = false;
    std::map<int, std::unique_ptr<Win32Control>> m_controls;
    std::set<int> m_commandButtons;
    std::set<int> m_systemMenuCommands;
    // Fonts the controls show; released after the window, which uses them.
    std::vector<UniqueFont> m_fonts;
};

// The window handle behind a window of the Win32 realisation; null for null.
HWND HandleOf(const DialogWindow* window);

} // namespace qx::ui
