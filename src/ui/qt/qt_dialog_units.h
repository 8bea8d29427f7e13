#pragma once

// Dialog units with Qt's fonts and rectangles.

#include "ui/dialog_units.h"

#include <QFont>
#include <QRect>

namespace qx::ui {

BaseUnits BaseUnitsOf(const QFont& font);

inline QRect ToQRect(const PixelRect& rect)
{
    return QRect(rect.x, rect.y, rect.width, rect.height);
}

} // namespace qx::ui
