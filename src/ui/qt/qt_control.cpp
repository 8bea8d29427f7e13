#include "ui/qt/qt_control.h"

#include "platform/qt/common/qimage_bitmap.h"
#include "platform/qt/common/qt_text.h"
#include "ui/qt/dialog_font.h"
#include "ui/qt/edit_input_rule.h"
#include "ui/qt/picture_view.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace qx::ui {

std::string QtControl::GetText() const
{
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget)) return FromQString(edit->text());
    if (auto* edit = qobject_cast<QPlainTextEdit*>(m_widget)) return FromQStringLines(edit->toPlainText());
    if (auto* label = qobject_cast<QLabel*>(m_widget)) return FromQString(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(m_widget)) return FromQString(button->text());
    return std::string();
}

void QtControl::SetText(std::string_view text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget)) {
        edit->setText(ToQString(text));
        edit->setCursorPosition(0);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(m_widget)) {
        edit->setPlainText(ToQStringLines(text));
    } else if (auto* label = qobject_cast<QLabel*>(m_widget)) {
        label->setText(ToQString(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(m_widget)) {
        button->setText(ToQString(text));
    }
}

int QtControl::GetCheck() const
{
    auto* button = qobject_cast<QAbstractButton*>(m_widget);
    return button != nullptr && button->isChecked() ? kChecked : kUnchecked;
}

void QtControl::SetCheck(int check)
{
    auto* button = qobject_cast<QAbstractButton*>(m_widget);
    if (button == nullptr || !button->isCheckable()) return;
    const bool checked = check == kChecked;
    if (checked == button->isChecked()) return;
    // An exclusive group would refuse to leave all its buttons unchecked.
    QButtonGroup* group = button->group();
    const bool exclusive = group != nullptr && group->exclusive();
    if (exclusive) group->setExclusive(false);
    button->setChecked(checked);
    if (exclusive) group->setExclusive(true);
}

void QtControl::LimitText(int maxChars)
{
    auto* edit = qobject_cast<QLineEdit*>(m_widget);
    if (edit == nullptr) return;
    if (auto* rule = qobject_cast<EditInputRule*>(const_cast<QValidator*>(edit->validator()))) {
        rule->SetMaxChars(maxChars);
    }
}

void QtControl::SetPos(int position)
{
    if (auto* bar = qobject_cast<QProgressBar*>(m_widget)) bar->setValue(position);
}

int QtControl::GetPos() const
{
    const auto* bar = qobject_cast<QProgressBar*>(m_widget);
    return bar == nullptr ? -1 : bar->value();
}

void QtControl::SetFont(const LogicalFont& font)
{
    if (m_widget) m_widget->setFont(FontOf(font));
}

bool QtControl::IsWindowEnabled() const
{
    return m_widget && m_widget->isEnabled();
}

void QtControl::SetFocusAndSelectAll()
{
    if (!m_widget) return;
    m_widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget)) edit->selectAll();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(m_widget)) edit->selectAll();
}

void QtControl::SetImage(const Bitmap& image)
{
    if (auto* picture = qobject_cast<PictureView*>(m_widget)) picture->SetImage(platform::QImageFromBitmap(image));
}

void QtControl::SetActualSize(bool actualSize)
{
    if (auto* picture = qobject_cast<PictureView*>(m_widget)) picture->SetActualSize(actualSize);
}

QWidget* WidgetOf(const Control* control)
{
    const auto* qtControl = dynamic_cast<const QtControl*>(control);
    return qtControl == nullptr ? nullptr : qtControl->Widget();
}

} // namespace qx::ui
