#pragma once

// Our small dialog layer: a dialog object built on a dialog template of
// resources/, run modally (DoModal) or modeless (Create). Its window exists
// only while the dialog runs; the object and its data fields outlive it.
// Data moves between controls and fields only through DoDataExchange
// (data_exchange.h), called by UpdateData. The window comes from the
// realisation the build links (dialog_window.h); dialogs written over this
// class run unchanged on each.

#include "resources/dialog_template.h"
#include "ui/control.h"
#include "ui/dialog_units.h"
#include "ui/dialog_window.h"

#include <functional>
#include <map>
#include <memory>
#include <string_view>

namespace qx::ui {

class CDataExchange;

// Command numbers of the platform.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int ID_HELP = 57670;

// Result of DoModal when the dialog could not be made.
inline constexpr int kDialogFailed = -1;

enum class DataDirection {
    ToControls,   // UpdateData(FALSE)
    FromControls, // UpdateData(TRUE): transfer and validate
};

class CDialog {
public:
    explicit CDialog(int templateId);
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Builds the window, runs OnInitDialog and waits until EndDialog; the
    // window is gone when it returns. The result passed to EndDialog, or
    // kDialogFailed when the template is missing.
    int DoModal();

    // Builds the window without waiting, shown at once when the template is
    // visible, and runs OnInitDialog. False when the template is missing or
    // OnInitDialog ended the dialog.
    bool Create();
    // Closes a modeless dialog's window; not from the dialog's own handlers.
    void DestroyWindow();

    // Runs DoDataExchange in `direction`; false when a validation failed
    // (its message has been shown and its control has the focus).
    bool UpdateData(DataDirection direction = DataDirection::FromControls);

    // Ends a modal dialog with `result`; hides a modeless one.
    void EndDialog(int result);

    void ShowWindow(ShowCommand command);
    bool IsWindowVisible() const;
    // Paints the window now, although the thread is busy.
    void UpdateWindow();
    // Brings the window to the front once it is shown.
    void SetForegroundWindow();
    // The running window's caption. Windows-1252 text.
    void SetCaption(std::string_view text);

    // The control `controlId`, or null when the window is not open or the
    // template has no such control.
    Control* GetDlgItem(int controlId) const;

    // The dialog's window while it runs, else null.
    DialogWindow* Window() const { return m_window.get(); }

    const res::DialogTemplate* Template() const { return m_template; }
    // The base units of the dialog's font while it runs.
    BaseUnits Units() const;

    // A message box owned by the dialog's window, captioned with the
    // program's name. Windows-1252 text.
    void ShowMessageBox(std::string_view text, platform::MessageIcon icon = platform::MessageIcon::Exclamation);

    // For the realisation: the window and its controls exist. Runs
    // OnInitDialog; true leaves the focus on the first tab stop.
    bool HandleInitDialog();

    // Routes a command number as a button of the dialog would.
    void SendCommand(int command);

    // Runs system-menu command `command`.
    void SendSysCommand(int command);

    // True once EndDialog has been called in the current run.
    bool Ended() const { return m_ended; }

protected:
    // The base transfers the fields into the controls. True leaves the
    // focus on the first tab stop.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange& dx);
    // The base takes the controls into the fields and ends with IDOK when
    // they pass their validation.
    virtual void OnOK();
    // The base ends with IDCANCEL.
    virtual void OnCancel();
    // The help command (ID_HELP); the base does nothing.
    virtual void OnHelp();
    // A command of the system menu; the base does nothing.
    virtual void OnSysCommand(int command);

    // The handler of a button's command number, in place of the default
    // routing (IDOK to OnOK, IDCANCEL to OnCancel, ID_HELP to OnHelp).
    void OnCommand(int command, std::function<void()> handler);

    // Appends an entry to the running window's system menu; an empty text
    // appends a separator. Windows-1252 text.
    void AppendSystemMenu(int command, std::string_view text);

private:
    bool OpenWindow();
    void ReleaseWindow();

    const res::DialogTemplate* m_template;
    std::unique_ptr<DialogWindow> m_window;
    std::map<int, std::function<void()>> m_handlers;
    bool m_ended = false;
    int m_endResult = IDCANCEL;
};

} // namespace qx::ui
