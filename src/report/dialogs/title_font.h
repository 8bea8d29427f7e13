#pragma once

// The report dialog's title font: Arial (or the nearest face), a character
// cell 24 pixels high, bold, italic and underlined.

#include "ui/logical_font.h"

namespace qx::report {

inline constexpr int kTitleCellHeight = 24;

inline constexpr ui::LogicalFont kTitleFont{"Arial", kTitleCellHeight, true, true, true};

} // namespace qx::report
