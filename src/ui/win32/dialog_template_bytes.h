#pragma once

// A dialog template of resources/ as the extended in-memory template
// (DLGTEMPLATEEX and its DLGITEMTEMPLATEEX items) that
// DialogBoxIndirectParamW and CreateDialogIndirectParamW take: the same
// controls with the same numbers, rectangles in dialog units and order, the
// template's font, texts in UTF-16.

#include "resources/dialog_template.h"

#include <cstdint>
#include <vector>

namespace qx::ui {

// The template's bytes as 16-bit words (the template is aligned on words
// and its items on double words from its start; a vector's storage starts
// suitably aligned).
std::vector<std::uint16_t> BuildDialogTemplate(const res::DialogTemplate& dialog);

// The class name of the progress bar of the common controls.
inline constexpr wchar_t kProgressClass[] = L"msctls_progress32";

} // namespace qx::ui
