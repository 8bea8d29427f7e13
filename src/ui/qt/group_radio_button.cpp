#include "ui/qt/group_radio_button.h"

#include <QButtonGroup>
#include <QKeyEvent>

namespace qx::ui {

GroupRadioButton::GroupRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
{
}

void GroupRadioButton::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    default: break;
    }
    const QButtonGroup* buttons = group();
    if (step == 0 || buttons == nullptr) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    // The next enabled button in the group's order, round the end.
    const QList<QAbstractButton*> members = buttons->buttons();
    const qsizetype count = members.size();
    const qsizetype here = members.indexOf(this);
    for (qsizetype n = 1; n < count; ++n) {
        QAbstractButton* next = members[((here + step * n) % count + count) % count];
        if (!next->isEnabled() || next->isHidden()) continue;
        next->setFocus(Qt::OtherFocusReason);
        next->click();
        break;
    }
    event->accept();
}

bool GroupRadioButton::focusNextPrevChild(bool next)
{
    const QButtonGroup* buttons = group();
    auto* tabStop = buttons == nullptr ? nullptr : qobject_cast<GroupRadioButton*>(buttons->buttons().value(0));
    if (tabStop == nullptr || tabStop == this) return QRadioButton::focusNextPrevChild(next);
    tabStop->setFocus(Qt::OtherFocusReason);
    return tabStop->QRadioButton::focusNextPrevChild(next);
}

} // namespace qx::ui
