// The dialog layer on Win32, read back through Win32 itself: every template
// opened as a real dialog (its controls in template order, their classes,
// texts, styles and rectangles against the dialog units the dialog manager
// maps), and the dialogs' data exchanged both ways while they run modally,
// driven by a timer of the dialog's own thread as a tester would drive them.
// What a screen reader hears is asked of the system's accessible objects.

#include "platform/win32/system/wide_text.h"
#include "report/dialogs/identity_dlg.h"
#include "report/dialogs/small_dialogs.h"
#include "report/dialogs/title_font.h"
#include "resources/dialog_ids.h"
#include "text/cp1252.h"
#include "ui/accessible_names.h"
#include "ui/data_exchange.h"
#include "ui/dialog.h"
#include "ui/long_step.h"
#include "ui/wait_cursor.h"
#include "ui/win32/win32_dialog_window.h"
#include "ui/win32/named_controls.h"
#include "timer_script.h"
#include "wine_test_support.h"

#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace qx;
using res::ControlKind;

wine_test::Checks g_checks;

std::string Utf8(std::wstring_view wide)
{
    std::string out(wide.size() * 4 + 1, '\0');
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(),
                                             static_cast<int>(out.size()), nullptr, nullptr);
    out.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return out;
}

void ExpectText(const std::wstring& actual, const std::wstring& expected, const std::string& what)
{
    g_checks.Expect(actual == expected, what + ": got \"" + Utf8(actual) + "\", expected \"" + Utf8(expected) + "\"");
}

std::wstring WindowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

std::wstring ExpectedClass(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Icon:
    case ControlKind::StaticText: return L"Static";
    case ControlKind::Edit: return L"Edit";
    case ControlKind::ListBox: return L"ListBox";
    case ControlKind::ProgressBar: return L"msctls_progress32";
    default: return L"Button";
    }
}

// The control's rectangle in the dialog's client coordinates.
RECT ClientRect(HWND dialog, HWND control)
{
    RECT rect{};
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string Describe(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

bool HasStyle(HWND window, LONG style)
{
    return (::GetWindowLongW(window, GWL_STYLE) & style) == style;
}

// Every control of the template, in its order, as the dialog manager made it.
void CheckTemplate(const res::DialogTemplate& tmpl)
{
    const std::string name = "dialog " + std::to_string(tmpl.id);
    ui::CDialog dialog(tmpl.id);
    g_checks.Expect(dialog.Create(), name + " is created");
    const HWND window = ui::HandleOf(dialog.Window());
    g_checks.Expect(window != nullptr, name + " has a window");
    if (window == nullptr) return;

    ExpectText(WindowText(window), platform::WideFromUtf8(tmpl.caption), name + " caption");
    g_checks.ExpectEq(HasStyle(window, WS_SYSMENU), (tmpl.style & res::kDlgSysMenu) != 0, name + " system menu");
    g_checks.ExpectEq(HasStyle(window, WS_VISIBLE), (tmpl.style & res::kDlgVisible) != 0, name + " shown at once");

    // The dialog units of the layer's core give the client area Windows made.
    const ui::BaseUnits units = dialog.Units();
    const ui::PixelRect client = ui::MapDialogRect(res::DialogRect{0, 0, tmpl.rect.cx, tmpl.rect.cy}, units);
    RECT actualClient{};
    ::GetClientRect(window, &actualClient);
    g_checks.ExpectEq(actualClient.right, client.width, name + " client width");
    g_checks.ExpectEq(actualClient.bottom, client.height, name + " client height");

    HWND child = ::GetWindow(window, GW_CHILD);
    for (std::size_t i = 0; i < tmpl.controls.size(); ++i, child = ::GetWindow(child, GW_HWNDNEXT)) {
        const res::ControlTemplate& control = tmpl.controls[i];
        const std::string what = name + " control " + std::to_string(i) + " (" + std::to_string(control.id) + ")";
        g_checks.Expect(child != nullptr, what + " exists in template order");
        if (child == nullptr) return;
        g_checks.Expect(::lstrcmpiW(ClassOf(child).c_str(), ExpectedClass(control.kind).c_str()) == 0,
                        what + " class " + Utf8(ClassOf(child)));
        if (control.id != res::kNoId) {
            g_checks.ExpectEq(::GetDlgCtrlID(child), control.id, what + " number");
            ui::Control* item = dialog.GetDlgItem(control.id);
            g_checks.Expect(item != nullptr, what + " reached through the layer");
        }
        if (control.kind != ControlKind::Edit && control.kind != ControlKind::Icon &&
            control.kind != ControlKind::ProgressBar) {
            ExpectText(WindowText(child), platform::WideFromUtf8(control.text), what + " text");
        }

        // The dialog manager places a control at its converted corner with
        // its converted size; MapDialogRect converts all four edges, as the
        // layer's core does.
        const RECT expected{ui::DialogUnitsToPixelsX(control.rect.x, units),
                            ui::DialogUnitsToPixelsY(control.rect.y, units),
                            ui::DialogUnitsToPixelsX(control.rect.x, units) + ui::DialogUnitsToPixelsX(control.rect.cx, units),
                            ui::DialogUnitsToPixelsY(control.rect.y, units) + ui::DialogUnitsToPixelsY(control.rect.cy, units)};
        const RECT actual = ClientRect(window, child);
        // An icon control takes the icon's own size at its corner.
        if (control.kind == ControlKind::Icon) {
            g_checks.ExpectEq(Describe(RECT{actual.left, actual.top, 0, 0}),
                              Describe(RECT{expected.left, expected.top, 0, 0}), what + " corner");
        } else {
            g_checks.ExpectEq(Describe(actual), Describe(expected), what + " rectangle");
        }
        RECT edges{control.rect.x, control.rect.y, control.rect.x + control.rect.cx, control.rect.y + control.rect.cy};
        ::MapDialogRect(window, &edges);
        const ui::PixelRect core = ui::MapDialogRect(control.rect, units);
        g_checks.ExpectEq(Describe(RECT{core.x, core.y, core.x + core.width, core.y + core.height}), Describe(edges),
                          what + " MapDialogRect as the core's");

        g_checks.ExpectEq(HasStyle(child, WS_TABSTOP), (control.style & res::kStyleTabStop) != 0, what + " tab stop");
        g_checks.ExpectEq(::IsWindowEnabled(child) != FALSE, (control.style & res::kStyleDisabled) == 0,
                          what + " enabled");
        if (control.kind == ControlKind::Edit) {
            g_checks.ExpectEq(HasStyle(child, ES_READONLY), (control.style & res::kStyleReadOnly) != 0,
                              what + " read-only");
            g_checks.ExpectEq(HasStyle(child, ES_MULTILINE), (control.style & res::kStyleMultiline) != 0,
                              what + " multi-line");
        }
        if (control.kind == ControlKind::DefPushButton) {
            g_checks.Expect((::GetWindowLongW(child, GWL_STYLE) & 0xF) == BS_DEFPUSHBUTTON, what + " default button");
        }
    }
    g_checks.Expect(child == nullptr, name + " has no control beyond its template");

    dialog.DestroyWindow();
    g_checks.Expect(::IsWindow(window) == FALSE, name + " window destroyed");
}

enum class SaidText { Name, Description };

// What the system's accessible object of `control` says; nothing when there
// is no object or no such text.
std::optional<std::wstring> Said(HWND control, SaidText which)
{
    IAccessible* object = nullptr;
    if (FAILED(::AccessibleObjectFromWindow(control, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object))) ||
        object == nullptr)
        return std::nullopt;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    const HRESULT result = which == SaidText::Name ? object->get_accName(self, &text)
                                                         : object->get_accDescription(self, &text);
    object->Release();
    if (result != S_OK || text == nullptr) return std::nullopt;
    std::wstring said(text, ::SysStringLen(text));
    ::SysFreeString(text);
    return said;
}

// Every control as a screen reader hears it: an edit, list or progress bar
// comes right after a static text with a letter, in tab order, and the
// system names it by that text (the dialog layer's rule); a control the
// system cannot name by itself ("...") says its name, and a radio button
// the question of its group.
void CheckAccessibleNames(const res::DialogTemplate& tmpl)
{
    const std::string name = "dialog " + std::to_string(tmpl.id);
    ui::CDialog dialog(tmpl.id);
    dialog.Create();
    const HWND window = ui::HandleOf(dialog.Window());
    if (window == nullptr) return;
    const std::vector<ui::AccessibleText> texts = ui::AccessibleTexts(tmpl);
    HWND previous = nullptr;
    HWND child = ::GetWindow(window, GW_CHILD);
    for (std::size_t i = 0; i < tmpl.controls.size() && child != nullptr;
         ++i, previous = child, child = ::GetWindow(child, GW_HWNDNEXT)) {
        const res::ControlTemplate& control = tmpl.controls[i];
        const std::string what = name + " control " + std::to_string(i) + " (" + std::to_string(control.id) + ")";
        const ui::AccessibleText& expected = texts[i];
        if (control.kind == ControlKind::Edit || control.kind == ControlKind::ListBox ||
            control.kind == ControlKind::ProgressBar) {
            const std::string label = previous == nullptr ? std::string() : Utf8(WindowText(previous));
            g_checks.Expect(previous != nullptr && ::lstrcmpiW(ClassOf(previous).c_str(), L"Static") == 0 &&
                                ui::HasLetter(label),
                            what + " comes right after a static text with a letter");
            g_checks.ExpectEq(ui::LabelName(label), expected.name, what + " named by that text");
            const std::optional<std::wstring> said = Said(child, SaidText::Name);
            g_checks.ExpectEq(ui::LabelName(Utf8(said.value_or(L""))), expected.name, what + " said by the system");
        } else if (!expected.name.empty()) {
            ExpectText(Said(child, SaidText::Name).value_or(L""), platform::WideFromUtf8(expected.name),
                       what + " said by its name");
            ExpectText(WindowText(child), platform::WideFromUtf8(control.text), what + " shows its own text still");
        }
        if (!expected.description.empty()) {
            ExpectText(Said(child, SaidText::Description).value_or(L""), platform::WideFromUtf8(expected.description),
                       what + " said with its question");
        }
    }
    dialog.DestroyWindow();
}

// While a long step runs, the progress window answers a screen reader: the
// step, on a thread of its own like a screen reader's, asks the bar for its
// accessible object and its name.
void CheckProgressAnswersDuringALongStep()
{
    report::CProgressDlg progress;
    progress.Create();
    const HWND bar = ::GetDlgItem(ui::HandleOf(progress.Window()), res::kIdProgressBar);
    bool answered = false;
    std::wstring said;
    ui::RunLongStep([&] {
        const ui::ComApartment apartment;
        DWORD_PTR object = 0;
        // Far beyond what the dialog's thread needs; reached only when it is blocked.
        constexpr UINT kNoAnswerMs = 30000;
        answered = ::SendMessageTimeoutW(bar, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT), SMTO_BLOCK,
                                         kNoAnswerMs, &object) != 0 && object != 0;
        IAccessible* accessible = nullptr;
        if (!answered || FAILED(::ObjectFromLresult(static_cast<LRESULT>(object), __uuidof(IAccessible), 0,
                                                    reinterpret_cast<void**>(&accessible))))
            return;
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr;
        if (accessible->get_accName(self, &name) == S_OK && name != nullptr) said.assign(name, ::SysStringLen(name));
        ::SysFreeString(name);
        accessible->Release();
    });
    g_checks.Expect(answered, "the progress bar answers while a long step runs");
    ExpectText(said, L"Veuillez patienter", "the progress bar is said while a long step runs");
    progress.DestroyWindow();
}

int RunScripted(ui::CDialog& dialog, std::vector<wine_test::Step> steps)
{
    int result = ui::kDialogFailed;
    g_checks.Expect(wine_test::RunScripted([&] { result = dialog.DoModal(); }, std::move(steps)), "every step ran");
    return result;
}

HWND Running(const ui::CDialog& dialog)
{
    const HWND window = ui::HandleOf(dialog.Window());
    return window != nullptr && ::IsWindowVisible(window) ? window : nullptr;
}

void Press(HWND dialog, int command)
{
    ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
}

HWND OwnedMessageBox(HWND owner)
{
    return wine_test::OwnedDialog(owner);
}

std::wstring MessageBoxText(HWND box)
{
    // The text of a message box is its static control 0xFFFF.
    wchar_t text[512] = {};
    ::GetDlgItemTextW(box, 0xFFFF, text, 512);
    return text;
}

// The identity dialog: the record into the controls (Windows-1252 shown as
// such), the limits set by DDV_MaxChars, a too long serial number refused
// with the platform's message and its control focused, typed text outside
// Windows-1252 fitted, and the controls back into the record on OK.
void CheckIdentityExchange()
{
    report::CIdentityDlg dialog;
    dialog.m_identity.m_strName = text::Utf8ToCp1252("Zoé Lefèvre");
    dialog.m_identity.m_strPostalCode = "75011";
    dialog.m_identity.m_strSerial = "AB12";
    HWND window = nullptr;
    const int result = RunScripted(dialog, {
        [&] { return (window = Running(dialog)) != nullptr; },
        [&] {
            ExpectText(WindowText(::GetDlgItem(window, res::kIdName)), L"Zo\u00e9 Lef\u00e8vre", "name shown");
            ExpectText(WindowText(::GetDlgItem(window, res::kIdPostalCode)), L"75011", "postal code shown");
            g_checks.ExpectEq(::SendDlgItemMessageW(window, res::kIdPostalCode, EM_GETLIMITTEXT, 0, 0), 5,
                              "postal code limit");
            g_checks.ExpectEq(::SendDlgItemMessageW(window, res::kIdSerial, EM_GETLIMITTEXT, 0, 0), 6, "serial limit");
            g_checks.Expect(HasStyle(::GetDlgItem(window, res::kIdPostalCode), ES_NUMBER), "postal code takes digits");
            // The first tab stop has the focus.
            g_checks.ExpectEq(::GetDlgCtrlID(::GetFocus()), static_cast<int>(res::kIdName), "first tab stop focused");
            ::SetDlgItemTextW(window, res::kIdTown, L"\u0141\u00f3d\u017a");
            ::SetDlgItemTextW(window, res::kIdSerial, L"ABCDEFG");
            Press(window, IDOK);
            return true;
        },
        [&] {
            const HWND box = OwnedMessageBox(window);
            if (box == nullptr) return false;
            ExpectText(MessageBoxText(box), L"Tapez 6 caract\u00e8res au maximum.", "too long serial refused");
            ::PostMessageW(box, WM_COMMAND, IDOK, 0);
            return true;
        },
        [&] {
            if (OwnedMessageBox(window) != nullptr) return false;
            g_checks.ExpectEq(::GetDlgCtrlID(::GetFocus()), static_cast<int>(res::kIdSerial),
                              "the refused control has the focus");
            const DWORD selection = static_cast<DWORD>(::SendDlgItemMessageW(window, res::kIdSerial, EM_GETSEL, 0, 0));
            g_checks.ExpectEq(HIWORD(selection) - LOWORD(selection), 7, "its whole text selected");
            ::SetDlgItemTextW(window, res::kIdSerial, L"ABCDEF");
            Press(window, IDOK);
            return true;
        },
    });
    g_checks.ExpectEq(result, static_cast<int>(IDOK), "identity dialog ends with OK");
    g_checks.ExpectEq(dialog.m_identity.m_strSerial, std::string("ABCDEF"), "serial taken back");
    g_checks.ExpectEq(dialog.m_identity.m_strTown, text::Utf8ToCp1252("Lódz"), "typed town fitted to Windows-1252");
    g_checks.ExpectEq(dialog.m_identity.m_strName, text::Utf8ToCp1252("Zoé Lefèvre"), "name unchanged");
}

// A dialog over the report template: radio groups and check states both
// ways, Enter on the default button, the title font, the system menu.
class RadioDialog final : public ui::CDialog {
public:
    RadioDialog() : CDialog(res::kDialogReport)
    {
        OnCommand(res::kIdPrintButton, [this] {
            ++m_prints;
            UpdateData(ui::DataDirection::FromControls);
        });
    }

    int m_nReproducible = 1;
    int m_nTestMode = -1;
    std::string m_strDescription = "ligne 1\r\nligne 2";
    int m_prints = 0;
    int m_sysCommand = 0;

protected:
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (ui::Control* title = GetDlgItem(res::kIdTitle)) title->SetFont(report::kTitleFont);
        AppendSystemMenu(0, "");
        AppendSystemMenu(16, text::Utf8ToCp1252("&A propos de QXBêta..."));
        return true;
    }
    void DoDataExchange(ui::CDataExchange& dx) override
    {
        ui::DDX_Text(dx, res::kIdDescription, m_strDescription);
        ui::DDX_Radio(dx, res::kIdTestMode16, m_nTestMode);
        ui::DDX_Radio(dx, res::kIdReproducibleYes, m_nReproducible);
    }
    void OnSysCommand(int command) override { m_sysCommand = command; }
};

bool Checked(HWND window, int id)
{
    return ::IsDlgButtonChecked(window, id) == BST_CHECKED;
}

std::wstring LastSystemMenuEntry(HWND window)
{
    HMENU menu = ::GetSystemMenu(window, FALSE);
    const int count = ::GetMenuItemCount(menu);
    wchar_t text[128] = {};
    ::GetMenuStringW(menu, count - 1, text, 128, MF_BYPOSITION);
    return text;
}

void CheckReportTemplateExchange()
{
    RadioDialog dialog;
    HWND window = nullptr;
    const int result = RunScripted(dialog, {
        [&] { return (window = Running(dialog)) != nullptr; },
        [&] {
            g_checks.Expect(!Checked(window, res::kIdReproducibleYes) && Checked(window, res::kIdReproducibleNo) &&
                                !Checked(window, res::kIdReproducibleDontKnow),
                            "index 1 checks the second button of its group only");
            g_checks.Expect(!Checked(window, res::kIdTestMode16) && !Checked(window, res::kIdTestMode32) &&
                                !Checked(window, res::kIdTestModeDontKnow),
                            "index -1 leaves its group unchecked");
            ExpectText(WindowText(::GetDlgItem(window, res::kIdDescription)), L"ligne 1\r\nligne 2",
                       "multi-line text with its line ends");
            LOGFONTW font{};
            const auto handle = reinterpret_cast<HFONT>(::SendDlgItemMessageW(window, res::kIdTitle, WM_GETFONT, 0, 0));
            ::GetObjectW(handle, sizeof font, &font);
            g_checks.ExpectEq(font.lfHeight, 24L, "title font cell height");
            g_checks.ExpectEq(font.lfWeight, 700L, "title font bold");
            g_checks.Expect(font.lfItalic && font.lfUnderline, "title font italic and underlined");
            ExpectText(font.lfFaceName, L"Arial", "title font face");
            ExpectText(LastSystemMenuEntry(window), L"&A propos de QXB\u00eata...", "system menu entry");
            ::PostMessageW(window, WM_SYSCOMMAND, 16, 0);
            // A tester's click on "Ne sais pas" of the test mode group.
            ::SendDlgItemMessageW(window, res::kIdTestModeDontKnow, BM_CLICK, 0, 0);
            ::SendDlgItemMessageW(window, res::kIdReproducibleYes, BM_CLICK, 0, 0);
            // Enter on a control that is not a push button presses the default one.
            ::SetFocus(::GetDlgItem(window, res::kIdReproducibleYes));
            ::PostMessageW(::GetDlgItem(window, res::kIdReproducibleYes), WM_KEYDOWN, VK_RETURN, 0);
            return true;
        },
        [&] {
            if (dialog.m_prints == 0) return false;
            g_checks.ExpectEq(dialog.m_sysCommand, 16, "system menu command reached the dialog");
            g_checks.ExpectEq(dialog.m_nTestMode, 2, "clicked radio read back");
            g_checks.ExpectEq(dialog.m_nReproducible, 0, "clicked radio of the other group read back");
            g_checks.Expect(!Checked(window, res::kIdReproducibleNo), "a click unchecks the rest of its group");
            ::PostMessageW(window, WM_CLOSE, 0, 0);
            return true;
        },
    });
    g_checks.ExpectEq(result, static_cast<int>(IDCANCEL), "the close box cancels");
    g_checks.ExpectEq(dialog.m_prints, 1, "the default button pressed once");
}

// A notice's check box both ways: checked by the field, unchecked by a
// click, read back as 0 on OK.
class CheckDialog final : public ui::CDialog {
public:
    CheckDialog() : CDialog(res::kDialogCaptureNotice) {}

    int m_bDontShowAgain = 1;

protected:
    void DoDataExchange(ui::CDataExchange& dx) override { ui::DDX_Check(dx, res::kIdDontShowAgain, m_bDontShowAgain); }
};

void CheckBoxExchange()
{
    CheckDialog dialog;
    HWND window = nullptr;
    const int result = RunScripted(dialog, {
        [&] { return (window = Running(dialog)) != nullptr; },
        [&] {
            g_checks.Expect(Checked(window, res::kIdDontShowAgain), "field 1 checks the box");
            ::SendDlgItemMessageW(window, res::kIdDontShowAgain, BM_CLICK, 0, 0);
            // Enter presses the default button, OK.
            ::PostMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
            return true;
        },
    });
    g_checks.ExpectEq(result, static_cast<int>(IDOK), "the notice ends with OK");
    g_checks.ExpectEq(dialog.m_bDontShowAgain, 0, "the clicked box read back unchecked");
}

// The about box's text, the progress bar's positions, the busy window.
void CheckSmallDialogs()
{
    report::CAboutDlg about;
    HWND window = nullptr;
    RunScripted(about, {
        [&] { return (window = Running(about)) != nullptr; },
        [&] {
            ExpectText(WindowText(::GetDlgItem(window, res::kIdVersionText)), L"QXB\u00eata version 5.50J",
                       "about box version text");
            ::PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
            Press(window, IDCANCEL);
            return true;
        },
    });

    report::CProgressDlg progress;
    g_checks.Expect(progress.Create(), "progress window created");
    const HWND bar = ::GetDlgItem(ui::HandleOf(progress.Window()), res::kIdProgressBar);
    g_checks.ExpectEq(::SendMessageW(bar, PBM_GETRANGE, FALSE, 0), 100, "progress range up to 100");
    for (int position : {10, 40, 80}) {
        progress.SetPos(position);
        g_checks.ExpectEq(::SendMessageW(bar, PBM_GETPOS, 0, 0), position, "progress bar position");
        g_checks.ExpectEq(progress.Position(), position, "progress position read back");
    }
    progress.ShowWindow(ui::ShowCommand::Hide);
    g_checks.Expect(!progress.IsWindowVisible(), "progress window hidden");
    progress.ShowAndPaint();
    g_checks.Expect(progress.IsWindowVisible(), "progress window shown again");
    progress.DestroyWindow();

    report::CBusyDlg busy;
    g_checks.Expect(busy.CreateAndPaint(), "busy window created");
    g_checks.Expect(busy.IsWindowVisible(), "busy window shown at once");
    const HWND busyWindow = ui::HandleOf(busy.Window());
    g_checks.Expect((::GetWindowLongW(busyWindow, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, "busy window stays on top");

    ui::BeginWaitCursor();
    ui::BeginWaitCursor();
    ui::EndWaitCursor();
    g_checks.Expect(::GetCursor() == ::LoadCursorW(nullptr, IDC_WAIT), "wait cursor kept while calls nest");
    ui::EndWaitCursor();
    g_checks.Expect(::GetCursor() != ::LoadCursorW(nullptr, IDC_WAIT), "wait cursor gone after the last end");
    busy.DestroyWindow();
}

} // namespace

int main()
{
    const ui::ComApartment apartment;
    for (int id : {res::kDialogAbout, res::kDialogReport, res::kDialogIdentity, res::kDialogStartNotice,
                   res::kDialogProgress, res::kDialogMailNotice, res::kDialogBusy, res::kDialogCaptureNotice}) {
        const res::DialogTemplate* tmpl = res::FindDialogTemplate(id);
        g_checks.Expect(tmpl != nullptr, "template " + std::to_string(id));
        if (tmpl != nullptr) CheckTemplate(*tmpl);
        if (tmpl != nullptr) CheckAccessibleNames(*tmpl);
    }
    CheckProgressAnswersDuringALongStep();
    CheckIdentityExchange();
    CheckReportTemplateExchange();
    CheckBoxExchange();
    CheckSmallDialogs();
    return g_checks.Finish();
}
