#include "ui/win32/win32_dialog_window.h"

#include "platform/win32/desktop/wide_cp1252.h"
#include "platform/win32/desktop/win32_message_boxes.h"
#include "platform/win32/owner_hwnd.h"
#include "platform/win32/system/wide_text.h"
#include "ui/accessible_names.h"
#include "ui/win32/dialog_template_bytes.h"
#include "ui/win32/named_controls.h"
#include "ui/win32/wait_cursor_state.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace qx::ui {
namespace {

using res::ControlKind;

constexpr int kIconResource = 128;
constexpr WPARAM kSysCommandMask = 0xFFF0;

void LoadCommonControls()
{
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
}

void SetDialogIcon(HWND window)
{
    const HINSTANCE module = ::GetModuleHandleW(nullptr);
    for (const WPARAM size : {WPARAM{ICON_BIG}, WPARAM{ICON_SMALL}}) {
        const int side = ::GetSystemMetrics(size == ICON_BIG ? SM_CXICON : SM_CXSMICON);
        HANDLE icon = ::LoadImageW(module, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON, side, side, LR_SHARED);
        if (icon != nullptr) ::SendMessageW(window, WM_SETICON, size, reinterpret_cast<LPARAM>(icon));
    }
}

} // namespace

std::unique_ptr<DialogWindow> MakeDialogWindow(CDialog& dialog, const res::DialogTemplate& dialogTemplate)
{
    return std::make_unique<Win32DialogWindow>(dialog, dialogTemplate);
}

HWND HandleOf(const DialogWindow* window)
{
    const auto* win32 = dynamic_cast<const Win32DialogWindow*>(window);
    return win32 == nullptr ? nullptr : win32->Handle();
}

Win32DialogWindow::Win32DialogWindow(CDialog& owner, const res::DialogTemplate& dialogTemplate)
    : m_owner(owner)
    , m_template(dialogTemplate)
    , m_bytes(BuildDialogTemplate(dialogTemplate))
{
    LoadCommonControls();
    for (const res::ControlTemplate& control : m_template.controls) {
        if (control.kind == ControlKind::PushButton || control.kind == ControlKind::DefPushButton ||
            control.kind == ControlKind::AutoCheckBox) {
            m_commandButtons.insert(control.id);
        }
    }
}

Win32DialogWindow::~Win32DialogWindow()
{
    if (m_window != nullptr) ::DestroyWindow(m_window);
}

INT_PTR CALLBACK Win32DialogWindow::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<Win32DialogWindow*>(lParam);
        ::SetWindowLongPtrW(window, DWLP_USER, lParam);
        return self->InitDialog(window);
    }
    auto* self = reinterpret_cast<Win32DialogWindow*>(::GetWindowLongPtrW(window, DWLP_USER));
    if (self == nullptr) return FALSE;
    if (message == WM_NCDESTROY) {
        self->m_controls.clear();
        self->m_window = nullptr;
        return FALSE;
    }
    return self->HandleMessage(message, wParam, lParam);
}

INT_PTR Win32DialogWindow::InitDialog(HWND window)
{
    m_window = window;
    const std::vector<AccessibleText> texts = AccessibleTexts(m_template); // one per control
    for (std::size_t i = 0; i < m_template.controls.size(); ++i) {
        const res::ControlTemplate& control = m_template.controls[i];
        if (control.id == res::kNoId) continue;
        HWND item = ::GetDlgItem(window, control.id);
        if (item == nullptr) continue;
        m_controls.emplace(control.id, std::make_unique<Win32Control>(item, control.kind, texts[i].name,
                                                                      [this](const LogicalFont& font) { return MakeFont(font); }));
    }
    SetDialogIcon(window);
    NameControls(window, m_template, texts);
    // TRUE lets the dialog manager put the focus on the first tab stop.
    return m_owner.HandleInitDialog() ? TRUE : FALSE;
}

INT_PTR Win32DialogWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_COMMAND:
        Command(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_SYSCOMMAND:
        if (m_systemMenuCommands.count(static_cast<int>(wParam & kSysCommandMask)) == 0) return FALSE;
        m_owner.SendSysCommand(static_cast<int>(wParam));
        return TRUE;
    case WM_SETCURSOR:
        if (!WaitCursorShown()) return FALSE;
        ShowWaitCursor();
        ::SetWindowLongPtrW(m_window, DWLP_MSGRESULT, TRUE);
        return TRUE;
    default:
        return FALSE;
    }
}

void Win32DialogWindow::Command(int id, int notification)
{
    if (notification != BN_CLICKED) return;
    // Enter and Escape send IDOK and IDCANCEL whether or not a button has
    // those numbers; other numbers come from the template's push buttons
    // and check boxes.
    if (id == IDOK || id == IDCANCEL || m_commandButtons.count(id) != 0) m_owner.SendCommand(id);
}

void Win32DialogWindow::RunModal()
{
    m_modal = true;
    const auto* bytes = reinterpret_cast<const DLGTEMPLATE*>(m_bytes.data());
    ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), bytes, nullptr, DialogProc, reinterpret_cast<LPARAM>(this));
}

void Win32DialogWindow::RunModeless()
{
    m_modal = false;
    const auto* bytes = reinterpret_cast<const DLGTEMPLATE*>(m_bytes.data());
    ::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr), bytes, nullptr, DialogProc, reinterpret_cast<LPARAM>(this));
}

void Win32DialogWindow::End(int result)
{
    if (m_window == nullptr) return;
    if (m_modal) {
        ::EndDialog(m_window, result);
    } else {
        ::ShowWindow(m_window, SW_HIDE);
    }
}

void Win32DialogWindow::ShowWindow(ShowCommand command)
{
    if (m_window != nullptr) ::ShowWindow(m_window, command == ShowCommand::Show ? SW_SHOW : SW_HIDE);
}

bool Win32DialogWindow::IsWindowVisible() const
{
    return m_window != nullptr && ::IsWindowVisible(m_window) != FALSE;
}

void Win32DialogWindow::UpdateWindow()
{
    if (m_window != nullptr) ::RedrawWindow(m_window, nullptr, nullptr, RDW_UPDATENOW | RDW_ERASENOW | RDW_ALLCHILDREN);
}

void Win32DialogWindow::SetForegroundWindow()
{
    if (m_window != nullptr) ::SetForegroundWindow(m_window);
}

void Win32DialogWindow::SetCaption(std::string_view text)
{
    if (m_window != nullptr) ::SetWindowTextW(m_window, platform::WideFromCp1252(text).c_str());
}

Control* Win32DialogWindow::GetDlgItem(int controlId) const
{
    const auto found = m_controls.find(controlId);
    return found == m_controls.end() ? nullptr : found->second.get();
}

BaseUnits Win32DialogWindow::Units() const
{
    if (m_window == nullptr) return BaseUnits{};
    // Four horizontal and eight vertical dialog units are the base units.
    RECT units{0, 0, 4, 8};
    ::MapDialogRect(m_window, &units);
    return BaseUnits{units.right, units.bottom};
}

void Win32DialogWindow::AppendSystemMenu(int command, std::string_view text)
{
    HMENU menu = m_window != nullptr ? ::GetSystemMenu(m_window, FALSE) : nullptr;
    if (menu == nullptr) return;
    if (text.empty()) {
        ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        return;
    }
    ::AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(command), platform::WideFromCp1252(text).c_str());
    m_systemMenuCommands.insert(command & static_cast<int>(kSysCommandMask));
}

void Win32DialogWindow::ShowMessageBox(std::string_view text, platform::MessageIcon icon)
{
    const UINT type = MB_OK | (icon == platform::MessageIcon::Information ? MB_ICONINFORMATION : MB_ICONEXCLAMATION);
    ::MessageBoxW(m_window, platform::WideFromCp1252(text).c_str(), platform::ApplicationCaption().c_str(), type);
}

platform::OwnerWindow* Win32DialogWindow::Owner()
{
    return platform::OwnerWindowOf(m_window);
}

HFONT Win32DialogWindow::MakeFont(const LogicalFont& font)
{
    const std::wstring face = platform::WideFromUtf8(font.faceName);
    HFONT handle = ::CreateFontW(font.cellHeight, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic,
                                 font.underline, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 PROOF_QUALITY, DEFAULT_PITCH | FF_SWISS, face.c_str());
    if (handle != nullptr) m_fonts.emplace_back(handle);
    return handle;
}

} // namespace qx::ui
