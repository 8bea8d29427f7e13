#include "ui/win32/dialog_template_bytes.h"

#include "platform/win32/system/wide_text.h"

#include <windows.h>
#include <commctrl.h>

#include <string_view>

namespace qx::ui {
namespace {

using res::ControlKind;

// The predefined window classes of dialog items, by their atoms.
constexpr std::uint16_t kButtonAtom = 0x0080;
constexpr std::uint16_t kEditAtom = 0x0081;
constexpr std::uint16_t kStaticAtom = 0x0082;
constexpr std::uint16_t kListBoxAtom = 0x0083;
constexpr std::uint16_t kOrdinalMark = 0xFFFF;
constexpr std::uint16_t kExtendedSignature = 0xFFFF;
constexpr std::uint16_t kExtendedVersion = 1;
constexpr int kIconResource = 128;

bool Has(std::uint32_t style, std::uint32_t flag)
{
    return (style & flag) != 0;
}

class TemplateWriter {
public:
    void Word(std::uint16_t value) { m_words.push_back(value); }
    void Dword(std::uint32_t value)
    {
        Word(static_cast<std::uint16_t>(value & 0xFFFF));
        Word(static_cast<std::uint16_t>(value >> 16));
    }
    void Short(int value) { Word(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))); }
    void Text(std::wstring_view text)
    {
        for (wchar_t unit : text) Word(static_cast<std::uint16_t>(unit));
        Word(0);
    }
    void Ordinal(std::uint16_t value)
    {
        Word(kOrdinalMark);
        Word(value);
    }
    void AlignDword()
    {
        if (m_words.size() % 2 != 0) Word(0);
    }
    void Patch(std::size_t at, std::uint16_t value) { m_words[at] = value; }
    std::size_t Size() const { return m_words.size(); }
    std::vector<std::uint16_t> Take() { return std::move(m_words); }

private:
    std::vector<std::uint16_t> m_words;
};

DWORD DialogStyle(const res::DialogTemplate& dialog)
{
    // The template names its font; the controls take it too.
    DWORD style = DS_SETFONT;
    const std::uint32_t s = dialog.style;
    if (Has(s, res::kDlgPopup)) style |= WS_POPUP;
    if (Has(s, res::kDlgCaption)) style |= WS_CAPTION;
    if (Has(s, res::kDlgSysMenu)) style |= WS_SYSMENU;
    if (Has(s, res::kDlgModalFrame)) style |= DS_MODALFRAME;
    // On Win32 a system-modal dialog is one that stays above the others.
    if (Has(s, res::kDlgSystemModal)) style |= DS_SYSMODAL;
    if (Has(s, res::kDlgCentered)) style |= DS_CENTER;
    if (Has(s, res::kDlgMinimizeBox)) style |= WS_MINIMIZEBOX;
    if (Has(s, res::kDlgVisible)) style |= WS_VISIBLE;
    return style;
}

DWORD DialogExStyle(const res::DialogTemplate& dialog)
{
    DWORD exStyle = 0;
    if (Has(dialog.style, res::kDlgAppWindow)) exStyle |= WS_EX_APPWINDOW;
    // What DS_SYSMODAL means on Win32, said outright: Wine does not derive it.
    if (Has(dialog.style, res::kDlgSystemModal)) exStyle |= WS_EX_TOPMOST;
    return exStyle;
}

DWORD TextAlignment(std::uint32_t style)
{
    if (Has(style, res::kStyleCenter)) return SS_CENTER;
    if (Has(style, res::kStyleRight)) return SS_RIGHT;
    return SS_LEFT;
}

DWORD EditStyle(std::uint32_t style)
{
    DWORD result = WS_BORDER;
    if (Has(style, res::kStyleCenter)) result |= ES_CENTER;
    if (Has(style, res::kStyleRight)) result |= ES_RIGHT;
    if (Has(style, res::kStyleMultiline)) result |= ES_MULTILINE | ES_AUTOVSCROLL;
    if (Has(style, res::kStyleWantReturn)) result |= ES_WANTRETURN;
    if (Has(style, res::kStyleReadOnly)) result |= ES_READONLY;
    if (Has(style, res::kStyleNumber)) result |= ES_NUMBER;
    if (Has(style, res::kStyleAutoHScroll) || Has(style, res::kStyleHScroll)) result |= ES_AUTOHSCROLL;
    if (Has(style, res::kStyleVScroll)) result |= WS_VSCROLL;
    if (Has(style, res::kStyleHScroll)) result |= WS_HSCROLL;
    return result;
}

DWORD KindStyle(const res::ControlTemplate& control)
{
    switch (control.kind) {
    case ControlKind::Icon: return SS_ICON;
    // A label starts a group, as the resource compiler makes it: a group of
    // radio buttons ends at the label that follows it.
    case ControlKind::StaticText: return TextAlignment(control.style) | WS_GROUP;
    case ControlKind::GroupBox: return BS_GROUPBOX | (Has(control.style, res::kStyleCenter) ? BS_CENTER : 0);
    case ControlKind::PushButton: return BS_PUSHBUTTON;
    case ControlKind::DefPushButton: return BS_DEFPUSHBUTTON;
    case ControlKind::AutoCheckBox: return BS_AUTOCHECKBOX;
    case ControlKind::AutoRadioButton: return BS_AUTORADIOBUTTON;
    case ControlKind::Edit: return EditStyle(control.style);
    case ControlKind::ListBox: return LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL;
    case ControlKind::ProgressBar: return WS_BORDER;
    }
    return 0;
}

DWORD ControlStyle(const res::ControlTemplate& control)
{
    DWORD style = WS_CHILD | WS_VISIBLE | KindStyle(control);
    if (Has(control.style, res::kStyleGroup)) style |= WS_GROUP;
    if (Has(control.style, res::kStyleTabStop)) style |= WS_TABSTOP;
    if (Has(control.style, res::kStyleDisabled)) style |= WS_DISABLED;
    return style;
}

void WriteClass(TemplateWriter& out, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Icon:
    case ControlKind::StaticText: out.Ordinal(kStaticAtom); return;
    case ControlKind::GroupBox:
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
    case ControlKind::AutoCheckBox:
    case ControlKind::AutoRadioButton: out.Ordinal(kButtonAtom); return;
    case ControlKind::Edit: out.Ordinal(kEditAtom); return;
    case ControlKind::ListBox: out.Ordinal(kListBoxAtom); return;
    case ControlKind::ProgressBar: out.Text(kProgressClass); return;
    }
}

void WriteControl(TemplateWriter& out, const res::ControlTemplate& control)
{
    out.AlignDword();
    out.Dword(0); // help id
    out.Dword(0); // extended style
    out.Dword(ControlStyle(control));
    out.Short(control.rect.x);
    out.Short(control.rect.y);
    out.Short(control.rect.cx);
    out.Short(control.rect.cy);
    out.Dword(static_cast<std::uint32_t>(control.id == res::kNoId ? -1 : control.id));
    WriteClass(out, control.kind);
    // An icon control names the program's icon by its number; an edit's
    // text comes from the dialog's data exchange.
    if (control.kind == ControlKind::Icon) {
        out.Ordinal(kIconResource);
    } else {
        out.Text(platform::WideFromUtf8(control.text));
    }
    out.Word(0); // no creation data
}

} // namespace

std::vector<std::uint16_t> BuildDialogTemplate(const res::DialogTemplate& dialog)
{
    TemplateWriter out;
    out.Word(kExtendedVersion);
    out.Word(kExtendedSignature);
    out.Dword(0); // help id
    out.Dword(DialogExStyle(dialog));
    out.Dword(DialogStyle(dialog));
    out.Word(static_cast<std::uint16_t>(dialog.controls.size()));
    out.Short(dialog.rect.x);
    out.Short(dialog.rect.y);
    out.Short(dialog.rect.cx);
    out.Short(dialog.rect.cy);
    out.Word(0); // no menu
    out.Word(0); // the dialog class
    out.Text(platform::WideFromUtf8(dialog.caption));
    out.Word(static_cast<std::uint16_t>(dialog.pointSize));
    out.Word(FW_NORMAL);
    out.Word(static_cast<std::uint16_t>(DEFAULT_CHARSET << 8)); // not italic, then the character set
    out.Text(platform::WideFromUtf8(dialog.fontName));
    for (const res::ControlTemplate& control : dialog.controls) WriteControl(out, control);
    return out.Take();
}

} // namespace qx::ui
