#include "ui/qt/dialog_font.h"

#include "platform/qt/common/qt_text.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace qx::ui {

namespace {

// The named face first; then faces of the widths the templates were drawn
// for, nearest first.
QFont SansSerifFont(std::string_view faceName)
{
    QFont font;
    font.setFamilies({FromUtf8(faceName), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

QFont DialogFont(std::string_view faceName, int pointSize)
{
    QFont font = SansSerifFont(faceName);
    font.setPointSize(pointSize);
    return font;
}

QFont FontOf(const LogicalFont& logical)
{
    QFont font = SansSerifFont(logical.faceName);
    if (logical.bold) font.setWeight(QFont::Bold);
    font.setItalic(logical.italic);
    font.setUnderline(logical.underline);
    font.setPixelSize(logical.cellHeight);
    const int cell = QFontMetrics(font).height();
    if (cell > 0) font.setPixelSize(std::max(1, logical.cellHeight * logical.cellHeight / cell));
    return font;
}

} // namespace qx::ui
