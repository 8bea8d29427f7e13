#pragma once

// A font asked for by its description: a face (the nearest one the system
// has stands in for it) and the height of its character cell in pixels,
// internal leading included.

#include <string_view>

namespace qx::ui {

struct LogicalFont {
    std::string_view faceName;
    int cellHeight = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

} // namespace qx::ui
