#include "ui/win32/win32_control.h"

#include "platform/win32/desktop/wide_cp1252.h"
#include "platform/win32/system/wide_text.h"
#include "ui/win32/wide_texts.h"

#include <commctrl.h>

namespace qx::ui {

using res::ControlKind;

Win32Control::Win32Control(HWND window, ControlKind kind, std::string name,
                           std::function<HFONT(const LogicalFont&)> makeFont)
    : m_window(window)
    , m_kind(kind)
    , m_name(std::move(name))
    , m_makeFont(std::move(makeFont))
{
}

std::string Win32Control::GetText() const
{
    const int length = ::GetWindowTextLengthW(m_window);
    if (length <= 0) return std::string();
    std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = ::GetWindowTextW(m_window, wide.data(), length + 1);
    wide.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return Cp1252FromWide(wide);
}

void Win32Control::SetText(std::string_view text)
{
    ::SetWindowTextW(m_window, platform::WideFromCp1252(text).c_str());
}

int Win32Control::GetCheck() const
{
    if (m_kind != ControlKind::AutoCheckBox && m_kind != ControlKind::AutoRadioButton) return kUnchecked;
    return ::SendMessageW(m_window, BM_GETCHECK, 0, 0) == BST_CHECKED ? kChecked : kUnchecked;
}

void Win32Control::SetCheck(int check)
{
    if (m_kind != ControlKind::AutoCheckBox && m_kind != ControlKind::AutoRadioButton) return;
    ::SendMessageW(m_window, BM_SETCHECK, check == kChecked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool Win32Control::IsOneLineEdit() const
{
    return m_kind == ControlKind::Edit && (::GetWindowLongW(m_window, GWL_STYLE) & ES_MULTILINE) == 0;
}

void Win32Control::LimitText(int maxChars)
{
    if (IsOneLineEdit()) ::SendMessageW(m_window, EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
}

void Win32Control::SetPos(int position)
{
    if (m_kind == ControlKind::ProgressBar) ::SendMessageW(m_window, PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

int Win32Control::GetPos() const
{
    if (m_kind != ControlKind::ProgressBar) return -1;
    return static_cast<int>(::SendMessageW(m_window, PBM_GETPOS, 0, 0));
}

void Win32Control::SetFont(const LogicalFont& font)
{
    const HFONT handle = m_makeFont(font);
    // Shown from the next painting on, as the dialog asks for it.
    if (handle != nullptr) ::SendMessageW(m_window, WM_SETFONT, reinterpret_cast<WPARAM>(handle), FALSE);
}

bool Win32Control::IsWindowEnabled() const
{
    return ::IsWindowEnabled(m_window) != FALSE;
}

void Win32Control::SetFocusAndSelectAll()
{
    // Through the dialog, so that the default button follows the focus.
    ::SendMessageW(::GetParent(m_window), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_window), TRUE);
    if (m_kind == ControlKind::Edit) ::SendMessageW(m_window, EM_SETSEL, 0, -1);
}

PictureWindow* Win32Control::Picture()
{
    if (m_kind != ControlKind::Picture) return nullptr;
    if (!m_picture) m_picture = std::make_unique<PictureWindow>(m_window, platform::WideFromUtf8(m_name));
    return m_picture.get();
}

void Win32Control::SetImage(const Bitmap& image)
{
    if (PictureWindow* picture = Picture()) picture->SetImage(image);
}

void Win32Control::SetActualSize(bool actualSize)
{
    if (PictureWindow* picture = Picture()) picture->SetActualSize(actualSize);
}

} // namespace qx::ui
