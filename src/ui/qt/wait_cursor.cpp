#include "ui/wait_cursor.h"

#include <QApplication>

namespace qx::ui {

void BeginWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void EndWaitCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace qx::ui
