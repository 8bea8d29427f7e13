#pragma once

// The dialog layer's texts at the W functions: the templates' UTF-8, the
// program's Windows-1252 converted explicitly (never through the machine's
// ANSI code page), so that a Polish, Greek or Japanese Windows shows
// "Rapport Bêta" and the tester's "é" comes back as the same byte.

#include <string>
#include <string_view>

namespace qx::ui {

std::wstring WideFromUtf8(std::string_view utf8);
std::wstring WideFromCp1252(std::string_view cp1252);

// What the tester typed as the program's text: a character Windows-1252
// cannot hold becomes its best fit ("ł" gives "l"), as on the other desktop.
std::string Cp1252FromWide(std::wstring_view wide);

} // namespace qx::ui
