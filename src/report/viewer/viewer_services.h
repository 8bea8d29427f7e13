#pragma once

// What the report viewer takes from outside: printing again, which the
// print folder gives (print/reprint.h), and the save dialog of the desktop.

#include "platform/owner_window.h"
#include "report/archive/report_reprint.h"

#include <functional>
#include <optional>
#include <string>

namespace qx::report {

enum class ReprintOutcome {
    Printed,
    Cancelled, // no printer was chosen
    Failed,    // the job could not start
};

// Prints the report again, asking for the printer over `owner`
// (print/reprint.h makes it).
using ReprintCommand = std::function<ReprintOutcome(const Reprint& reprint, platform::OwnerWindow* owner)>;

// The save dialog for the PNG file over `owner`, offering `defaultName`
// (Windows-1252): the chosen path, or nothing when cancelled.
using ImageFileChooser =
    std::function<std::optional<std::string>(platform::OwnerWindow* owner, const std::string& defaultName)>;

struct ViewerServices {
    ReprintCommand print;
    ImageFileChooser chooseImageFile;
};

} // namespace qx::report
