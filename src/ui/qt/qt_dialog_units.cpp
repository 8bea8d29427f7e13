#include "ui/qt/qt_dialog_units.h"

#include <QFontMetrics>

namespace qx::ui {

BaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    return BaseUnitsOf(metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")),
                       metrics.height());
}

} // namespace qx::ui
