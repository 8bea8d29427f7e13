#pragma once

// The Qt widgets behind a running dialog of the dialog layer, for tests
// that type, click and look as a tester would.

#include "ui/dialog.h"
#include "ui/qt/qt_control.h"
#include "ui/qt/qt_dialog_window.h"

#include <QDialog>
#include <QWidget>

namespace qx::test {

// The widget of control `controlId` as a `Widget`, or null.
template <class Widget = QWidget>
Widget* Item(const ui::CDialog& dialog, int controlId)
{
    return qobject_cast<Widget*>(ui::WidgetOf(dialog.GetDlgItem(controlId)));
}

// The dialog's window while it runs, else null.
inline QDialog* WindowOf(const ui::CDialog& dialog)
{
    return ui::WidgetOf(dialog.Window());
}

} // namespace qx::test
