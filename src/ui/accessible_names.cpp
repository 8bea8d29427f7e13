#include "ui/accessible_names.h"

#include "resources/control_names.h"
#include "resources/string_table.h"
#include "text/cp1252.h"

#include <cstddef>

namespace qx::ui {

namespace {

using res::ControlKind;
using res::ControlTemplate;

// Kinds that show no text of their own and take their name from a label.
bool NamedByLabel(ControlKind kind)
{
    return kind == ControlKind::Edit || kind == ControlKind::ListBox || kind == ControlKind::ProgressBar ||
           kind == ControlKind::Picture;
}

bool IsButton(ControlKind kind)
{
    return kind == ControlKind::PushButton || kind == ControlKind::DefPushButton;
}

bool Contains(const res::DialogRect& outer, const res::DialogRect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

// The static text just before control `index`, or kNoControl.
int LabelBefore(const res::DialogTemplate& dialog, std::size_t index)
{
    if (index == 0) return kNoControl;
    return dialog.controls[index - 1].kind == ControlKind::StaticText ? static_cast<int>(index - 1) : kNoControl;
}

// The smallest group box around `control`, or null.
const ControlTemplate* FrameAround(const res::DialogTemplate& dialog, const ControlTemplate& control)
{
    const ControlTemplate* frame = nullptr;
    for (const ControlTemplate& candidate : dialog.controls) {
        if (candidate.kind != ControlKind::GroupBox || !Contains(candidate.rect, control.rect)) continue;
        if (frame == nullptr || Contains(frame->rect, candidate.rect)) frame = &candidate;
    }
    return frame;
}

bool StartsRadioGroup(const res::DialogTemplate& dialog, std::size_t index)
{
    return index == 0 || (dialog.controls[index].style & res::kStyleGroup) != 0 ||
           dialog.controls[index - 1].kind != ControlKind::AutoRadioButton;
}

} // namespace

std::string LabelName(std::string_view text)
{
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "&x" shows x underlined; "&&" shows one "&".
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        name += text[i];
    }
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (!name.empty() && name.back() == ':') name.pop_back();
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

bool HasLetter(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        char32_t codePoint = 0;
        const std::size_t length = text::DecodeUtf8(text, i, codePoint);
        if (length == 0) return false;
        const bool ascii = (codePoint >= 'A' && codePoint <= 'Z') || (codePoint >= 'a' && codePoint <= 'z');
        // Latin letters with accents: U+00C0 to U+024F but for × and ÷.
        const bool accented = codePoint >= 0xC0 && codePoint <= 0x24F && codePoint != 0xD7 && codePoint != 0xF7;
        if (ascii || accented) return true;
        i += length;
    }
    return false;
}

std::vector<AccessibleText> AccessibleTexts(const res::DialogTemplate& dialog)
{
    std::vector<AccessibleText> texts(dialog.controls.size());
    std::string question;
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        const ControlTemplate& control = dialog.controls[i];
        AccessibleText& text = texts[i];
        if (NamedByLabel(control.kind)) {
            text.label = LabelBefore(dialog, i);
            if (text.label != kNoControl) text.name = LabelName(dialog.controls[text.label].text);
        } else if (IsButton(control.kind) && !HasLetter(control.text)) {
            if (const int string = res::ControlNameString(dialog.id, control.id); string != 0) {
                text.name = text::Cp1252ToUtf8(res::LoadResString(string));
            }
        } else if (control.kind == ControlKind::AutoRadioButton) {
            // The question is asked once, by the label before the group or
            // else by the frame around it.
            if (StartsRadioGroup(dialog, i)) {
                const int label = LabelBefore(dialog, i);
                const ControlTemplate* frame = FrameAround(dialog, control);
                question = label != kNoControl ? LabelName(dialog.controls[label].text)
                           : frame != nullptr  ? LabelName(frame->text)
                                               : std::string();
            }
            text.description = question;
        }
    }
    return texts;
}

} // namespace qx::ui
