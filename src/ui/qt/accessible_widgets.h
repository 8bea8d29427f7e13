#pragma once

// The screen-reader names of a dialog's controls (ui/accessible_names.h)
// given to its widgets: accessible names and descriptions, and each label
// made the buddy of the control it names.

#include "resources/dialog_template.h"
#include "ui/qt/control_factory.h"

#include <vector>

namespace qx::ui {

// `built` holds every control of `dialog` in template order.
void NameWidgets(const res::DialogTemplate& dialog, const std::vector<BuiltControl>& built);

} // namespace qx::ui
