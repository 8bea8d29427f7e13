#include "ui/qt/qt_dialog_window.h"

#include "platform/qt/common/app_icon_image.h"
#include "platform/qt/common/message_box.h"
#include "platform/qt/common/owner_widget.h"
#include "platform/qt/common/qt_text.h"
#include "ui/dialog.h"
#include "ui/qt/accessible_widgets.h"
#include "ui/qt/control_factory.h"
#include "ui/qt/dialog_font.h"
#include "ui/qt/qt_dialog_units.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace qx::ui {

namespace {

bool Has(const res::DialogTemplate& dialog, std::uint32_t style)
{
    return (dialog.style & style) != 0;
}

Qt::WindowFlags WindowFlagsOf(const res::DialogTemplate& dialog)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (Has(dialog, res::kDlgCaption)) flags |= Qt::WindowTitleHint;
    if (Has(dialog, res::kDlgSysMenu)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (Has(dialog, res::kDlgMinimizeBox)) flags |= Qt::WindowMinimizeButtonHint;
    // A system-modal dialog stays above every other window.
    if (Has(dialog, res::kDlgSystemModal)) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

BoxIcon ToBoxIcon(platform::MessageIcon icon)
{
    return icon == platform::MessageIcon::Information ? BoxIcon::Information : BoxIcon::Exclamation;
}

} // namespace

std::unique_ptr<DialogWindow> MakeDialogWindow(CDialog& dialog, const res::DialogTemplate& dialogTemplate)
{
    return std::make_unique<QtDialogWindow>(dialog, dialogTemplate);
}

QDialog* WidgetOf(const DialogWindow* window)
{
    return const_cast<QtDialogWindow*>(dynamic_cast<const QtDialogWindow*>(window));
}

QtDialogWindow::QtDialogWindow(CDialog& owner, const res::DialogTemplate& dialogTemplate)
    : m_owner(owner)
    , m_template(dialogTemplate)
{
    setWindowFlags(WindowFlagsOf(m_template));
    setWindowTitle(FromUtf8(m_template.caption));
    setWindowIcon(AppIcon());
    setFont(DialogFont(m_template.fontName, m_template.pointSize));
    m_units = BaseUnitsOf(font());

    const QRect frame = ToQRect(MapDialogRect(m_template.rect, m_units));
    setFixedSize(frame.size());
    if (!Has(m_template, res::kDlgCentered)) move(frame.topLeft());

    const std::vector<BuiltControl> built = BuildControls(m_template, *this, m_units);
    NameWidgets(m_template, built);
    for (const BuiltControl& control : built) {
        if (control.data->id == res::kNoId) continue;
        m_controls.emplace(control.data->id, std::make_unique<QtControl>(*control.widget));
        // A button, and a check box as the platform's do, sends its command
        // when clicked.
        if (qobject_cast<QPushButton*>(control.widget) != nullptr ||
            qobject_cast<QCheckBox*>(control.widget) != nullptr) {
            const int command = control.data->id;
            connect(static_cast<QAbstractButton*>(control.widget), &QAbstractButton::clicked, this,
                    [this, command] { m_owner.SendCommand(command); });
        }
    }
    // The platform's help key runs the help button's command.
    if (res::FindControl(m_template, ID_HELP) != nullptr) {
        auto* help = new QShortcut(QKeySequence::HelpContents, this);
        connect(help, &QShortcut::activated, this, [this] { m_owner.SendCommand(ID_HELP); });
    }
}

void QtDialogWindow::InitDialog()
{
    if (m_owner.HandleInitDialog()) FocusFirstTabStop();
}

void QtDialogWindow::RunModal()
{
    setWindowModality(Qt::ApplicationModal);
    InitDialog();
    // OnInitDialog may already have ended the dialog.
    if (m_owner.Ended()) return;
    // Our own loop rather than QDialog::exec, which ends as soon as the window
    // is hidden: the report dialog hides itself for the pick and stays open.
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    loop.exec(QEventLoop::DialogExec);
}

void QtDialogWindow::RunModeless()
{
    if (Has(m_template, res::kDlgVisible)) show();
    InitDialog();
}

void QtDialogWindow::End(int result)
{
    QDialog::done(result);
}

void QtDialogWindow::ShowWindow(ShowCommand command)
{
    setVisible(command == ShowCommand::Show);
}

bool QtDialogWindow::IsWindowVisible() const
{
    return isVisible();
}

void QtDialogWindow::UpdateWindow()
{
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtDialogWindow::SetForegroundWindow()
{
    QTimer::singleShot(0, this, [this] {
        raise();
        activateWindow();
    });
}

void QtDialogWindow::SetCaption(std::string_view text)
{
    setWindowTitle(ToQString(text));
}

Control* QtDialogWindow::GetDlgItem(int controlId) const
{
    const auto found = m_controls.find(controlId);
    return found == m_controls.end() ? nullptr : found->second.get();
}

void QtDialogWindow::AppendSystemMenu(int command, std::string_view text)
{
    m_systemMenu.push_back(MenuEntry{command, ToQString(text)});
}

void QtDialogWindow::ShowMessageBox(std::string_view text, platform::MessageIcon icon)
{
    ui::ShowMessageBox(this, ToQString(text), ApplicationCaption(), ToBoxIcon(icon));
}

platform::OwnerWindow* QtDialogWindow::Owner()
{
    return platform::OwnerWindowOf(this);
}

void QtDialogWindow::accept()
{
    m_owner.SendCommand(IDOK);
}

void QtDialogWindow::reject()
{
    m_owner.SendCommand(IDCANCEL);
}

void QtDialogWindow::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_systemMenu.empty()) return;
    QMenu menu(this);
    for (const MenuEntry& entry : m_systemMenu) {
        if (entry.text.isEmpty()) {
            menu.addSeparator();
            continue;
        }
        const int command = entry.command;
        menu.addAction(entry.text, [this, command] { m_owner.SendSysCommand(command); });
    }
    menu.exec(event->globalPos());
}

void QtDialogWindow::FocusFirstTabStop()
{
    for (const res::ControlTemplate& control : m_template.controls) {
        if ((control.style & res::kStyleTabStop) == 0) continue;
        QWidget* widget = WidgetOf(GetDlgItem(control.id));
        if (widget != nullptr && widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace qx::ui
