#pragma once

// The dialog layer's texts at the W functions: the templates' UTF-8, and the
// tester's text back into the program's Windows-1252 explicitly (never
// through the machine's ANSI code page), so that the tester's "é" comes back
// as the same byte on a Polish, Greek or Japanese Windows. The program's
// texts go the other way with platform/win32/desktop/wide_cp1252.h.

#include <string>
#include <string_view>

namespace qx::ui {

std::wstring WideFromUtf8(std::string_view utf8);

// What the tester typed as the program's text: a character Windows-1252
// cannot hold becomes its best fit ("ł" gives "l"), as on the other desktop.
std::string Cp1252FromWide(std::wstring_view wide);

} // namespace qx::ui
