#pragma once

// The tester's text back from the W functions into the program's
// Windows-1252 explicitly (never through the machine's ANSI code page), so
// that the tester's "é" comes back as the same byte on a Polish, Greek or
// Japanese Windows. The templates' UTF-8 goes to the W functions with
// platform/win32/system/wide_text.h, the program's texts with
// platform/win32/desktop/wide_cp1252.h.

#include <string>
#include <string_view>

namespace qx::ui {

// What the tester typed as the program's text: a character Windows-1252
// cannot hold becomes its best fit ("ł" gives "l"), as on the other desktop.
std::string Cp1252FromWide(std::wstring_view wide);

} // namespace qx::ui
