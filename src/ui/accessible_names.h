#pragma once

// What a screen reader says for each control of a dialog, from its template
// alone, as the platform's own dialogs derive it: a control with no text of
// its own (edit, list box, progress bar) is named by the static text just
// before it in the template; a radio button is heard with the question of
// its group; a button whose text has no letter ("...") is named by a text
// of the string table. Each realisation applies the result its own way.

#include "resources/dialog_template.h"

#include <string>
#include <string_view>
#include <vector>

namespace qx::ui {

// Index of no control of a template.
inline constexpr int kNoControl = -1;

struct AccessibleText {
    // UTF-8; empty when the control's own text is its name.
    std::string name;
    // UTF-8; for a radio button, the question its group answers.
    std::string description;
    // The static text that names the control (the label's buddy), or
    // kNoControl.
    int label = kNoControl;
};

// One entry per control of `dialog`, in template order.
std::vector<AccessibleText> AccessibleTexts(const res::DialogTemplate& dialog);

// A label's text as a name: each mnemonic "&" removed ("&&" gives "&"), and
// a trailing colon with the blanks around it trimmed.
std::string LabelName(std::string_view text);

// True when `text` (UTF-8) holds a letter, accented ones included.
bool HasLetter(std::string_view text);

} // namespace qx::ui
