#pragma once

// Typing as a keyboard layout that has the characters gives them, for the
// characters QTest::keyClicks does not know (it knows ASCII only).

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace qx::test {

// Types `text` into `widget` a character at a time.
inline void Type(QWidget* widget, const QString& text)
{
    for (const char32_t codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace qx::test
