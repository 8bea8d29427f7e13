#pragma once

// A control of a running dialog, as the dialog code sees it whatever the
// realisation: one interface for every kind, as the platform's controls
// take one set of messages. Texts are Windows-1252 bytes; a multi-line
// edit's lines end with "\r\n". What a kind does not have does nothing
// (or gives an empty text, 0 or -1).

#include "bitmap/bitmap.h"
#include "ui/logical_font.h"

#include <string>
#include <string_view>

namespace qx::ui {

// The check state of a check box or radio button.
inline constexpr int kUnchecked = 0;
inline constexpr int kChecked = 1;

class Control {
public:
    virtual ~Control() = default;

    // The text of an edit, static text, button, check box or radio button.
    virtual std::string GetText() const = 0;
    // A one-line edit shows the text from its start.
    virtual void SetText(std::string_view text) = 0;

    virtual int GetCheck() const = 0;
    // A radio button checked or unchecked this way leaves the other buttons
    // of its group as they are.
    virtual void SetCheck(int check) = 0;

    // A one-line edit accepts at most `maxChars` characters from the
    // keyboard; a longer text already in it stays.
    virtual void LimitText(int maxChars) = 0;

    // A progress bar's position (0 to 100); -1 for another kind.
    virtual void SetPos(int position) = 0;
    virtual int GetPos() const = 0;

    // The control shows its text in `font` from now on.
    virtual void SetFont(const LogicalFont& font) = 0;

    virtual bool IsWindowEnabled() const = 0;

    // A picture shows `image` (a copy), whole in its box at first.
    virtual void SetImage(const Bitmap& image) = 0;
    // A picture shows its image at its own size, with scroll bars where it
    // is larger than the box, or scaled down to fit the box again.
    virtual void SetActualSize(bool actualSize) = 0;

    // The control takes the keyboard focus; an edit's whole text is selected.
    virtual void SetFocusAndSelectAll() = 0;
};

} // namespace qx::ui
