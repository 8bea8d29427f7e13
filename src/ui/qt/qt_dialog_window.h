#pragma once

// The Qt window of a running CDialog, built from its template. Escape, the
// close box and Enter on the default button reach the dialog object as the
// commands IDOK and IDCANCEL; a right click on the dialog offers its system
// menu.

#include "ui/dialog_window.h"
#include "ui/qt/qt_control.h"

#include <QDialog>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qx::ui {

class QtDialogWindow final : public QDialog, public DialogWindow {
    Q_OBJECT

public:
    QtDialogWindow(CDialog& owner, const res::DialogTemplate& dialogTemplate);

    void RunModal() override;
    void RunModeless() override;
    void End(int result) override;
    void ShowWindow(ShowCommand command) override;
    bool IsWindowVisible() const override;
    void UpdateWindow() override;
    void SetForegroundWindow() override;
    void SetCaption(std::string_view text) override;
    Control* GetDlgItem(int controlId) const override;
    BaseUnits Units() const override { return m_units; }
    void AppendSystemMenu(int command, std::string_view text) override;
    void ShowMessageBox(std::string_view text, platform::MessageIcon icon) override;
    platform::OwnerWindow* Owner() override;

    void accept() override;
    void reject() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct MenuEntry {
        int command;
        QString text;
    };

    void InitDialog();
    void FocusFirstTabStop();

    CDialog& m_owner;
    const res::DialogTemplate& m_template;
    BaseUnits m_units;
    std::map<int, std::unique_ptr<QtControl>> m_controls;
    std::vector<MenuEntry> m_systemMenu;
};

// The Qt dialog behind a window of the Qt realisation; null for null.
QDialog* WidgetOf(const DialogWindow* window);

} // namespace qx::ui
