#pragma once

// What a realisation of the dialog layer gives a running CDialog: the
// window built from its template, with its controls. CDialog holds one
// while the dialog runs; the realisation calls back into it for the
// dialog's events (HandleInitDialog, SendCommand, SendSysCommand).

#include "platform/message_boxes.h"
#include "platform/owner_window.h"
#include "resources/dialog_template.h"
#include "ui/control.h"
#include "ui/dialog_units.h"

#include <memory>
#include <string_view>

namespace qx::ui {

class CDialog;

enum class ShowCommand {
    Hide,
    Show,
};

class DialogWindow {
public:
    virtual ~DialogWindow() = default;

    // Runs the dialog modally: HandleInitDialog first (true leaves the
    // focus on the first tab stop), then, unless the dialog ended already,
    // shows the window and returns once End is called.
    virtual void RunModal() = 0;
    // Runs the dialog modeless: shows the window when the template is
    // visible, then HandleInitDialog; returns at once.
    virtual void RunModeless() = 0;

    // Ends a modal dialog's run; hides a modeless window.
    virtual void End(int result) = 0;

    virtual void ShowWindow(ShowCommand command) = 0;
    virtual bool IsWindowVisible() const = 0;
    // Paints the window now, while the thread goes on with a long step.
    virtual void UpdateWindow() = 0;
    // Brings the window to the front once it is shown.
    virtual void SetForegroundWindow() = 0;
    // The window's caption. Windows-1252 text.
    virtual void SetCaption(std::string_view text) = 0;

    // The control `controlId`, or null when the template has no such control.
    virtual Control* GetDlgItem(int controlId) const = 0;
    virtual BaseUnits Units() const = 0;

    // Appends an entry to the window's system menu (offered as its context
    // menu where the desktop has none); an empty text appends a separator.
    virtual void AppendSystemMenu(int command, std::string_view text) = 0;

    // A message box owned by this window, captioned with the program's name,
    // one OK button. Windows-1252 text, "\r\n" line ends.
    virtual void ShowMessageBox(std::string_view text, platform::MessageIcon icon) = 0;

    // The window as the owner of a command's own platform dialogs.
    virtual platform::OwnerWindow* Owner() = 0;
};

// The realisation's window for `dialog`, built from `dialogTemplate`.
// Defined by the realisation the build links (ui/qt/, ui/win32/).
std::unique_ptr<DialogWindow> MakeDialogWindow(CDialog& dialog, const res::DialogTemplate& dialogTemplate);

} // namespace qx::ui
