#pragma once

// The fonts of the dialogs: the one a template names, or a logical font a
// dialog asks for, as the nearest face this system has. Templates name
// "MS Sans Serif", which Linux desktops lack; a sans-serif face of similar
// width stands in at the same size.

#include "ui/logical_font.h"

#include <QFont>

#include <string_view>

namespace qx::ui {

QFont DialogFont(std::string_view faceName, int pointSize);

// A positive cell height asks for the whole cell, internal leading
// included: the em size is what remains of it.
QFont FontOf(const LogicalFont& font);

} // namespace qx::ui
