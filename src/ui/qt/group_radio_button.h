#pragma once

// The radio button of the dialogs: the arrow keys move to the previous or
// next button of its group and check it, and Tab leaves the group from any
// of its buttons, as with the platform's automatic radio buttons. Only the
// group's first button is a tab stop: Qt's own arrow keys skip buttons that
// are not, and its Tab key would go astray from them.

#include <QRadioButton>

namespace qx::ui {

class GroupRadioButton final : public QRadioButton {
    Q_OBJECT

public:
    GroupRadioButton(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
};

} // namespace qx::ui
