// Archive texts for a terminal: no control character gets through.
#include "text/terminal_text.h"

#include <gtest/gtest.h>

namespace qx::text {
namespace {

TEST(WithoutControls, EveryControlBecomesAQuestionMark)
{
    struct Case {
        const char* what;
        std::string in;
        std::string keep;    // LineLayout::Keep
        std::string replace; // LineLayout::Replace
    };
    const Case cases[] = {
        {"plain text and accents", "Caf\xE9 \x80 \x9C", "Caf\xE9 \x80 \x9C", "Caf\xE9 \x80 \x9C"},
        {"a retitling OSC with ESC and BEL", "\x1B]0;owned\x07", "?]0;owned?", "?]0;owned?"},
        {"clearing the screen", "\x1B[2J\x1B" "c", "?[2J?c", "?[2J?c"},
        {"the C1 controls Windows-1252 leaves undefined", "\x81\x8D\x8F\x90\x9D", "?????", "?????"},
        {"NUL, backspace and DEL", std::string("a\0b\bc\x7F", 6), "a?b?c?", "a?b?c?"},
        {"line ends", "a\r\nb\nc\td", "a\r\nb\nc\td", "a??b?c?d"},
        {"a lone carriage return", "shown\rhidden\r", "shown?hidden?", "shown?hidden?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithoutControls(c.in, LineLayout::Keep), c.keep) << c.what;
        EXPECT_EQ(WithoutControls(c.in, LineLayout::Replace), c.replace) << c.what;
    }
}

} // namespace
} // namespace qx::text
