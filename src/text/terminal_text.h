#pragma once

// Windows-1252 text from an archive made fit for a terminal. A report's
// texts and its stored name are whatever the archive holds: ESC, BEL and the
// other control characters would reach the terminal as commands (retitle it,
// clear it, make it beep). Each of them becomes "?": the C0 controls, DEL,
// and the five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D), which reach UTF-8 as the C1 controls of the same numbers (0x90 is
// DCS, 0x9D is OSC).

#include <string>
#include <string_view>

namespace qx::text {

enum class LineLayout {
    Keep,    // tabs, line feeds and "\r\n" stay (a lone carriage return does not)
    Replace, // every control becomes "?", line ends too: for one-line fields
};

// `cp1252` with its control characters replaced by "?", still Windows-1252.
std::string WithoutControls(std::string_view cp1252, LineLayout layout);

} // namespace qx::text
