#include "platform/win32/desktop/win32_message_boxes.h"

#include "platform/win32/desktop/wide_cp1252.h"

#include <windows.h>

namespace qx::platform {

void Win32MessageBoxes::Show(const std::string& text, const std::optional<std::string>& caption, MessageIcon icon,
                             MessageModality modality)
{
    const std::wstring wideText = WideFromCp1252(text);
    const std::wstring wideCaption = caption ? WideFromCp1252(*caption) : std::wstring();
    UINT type = MB_OK;
    type |= icon == MessageIcon::Exclamation ? MB_ICONEXCLAMATION : MB_ICONINFORMATION;
    type |= modality == MessageModality::Task ? MB_TASKMODAL : MB_APPLMODAL;
    // Without a caption the system's own error title is shown.
    ::MessageBoxW(nullptr, wideText.c_str(), caption ? wideCaption.c_str() : nullptr, type);
}

std::wstring ApplicationCaption()
{
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length);
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos && dot > 0) name.resize(dot);
    return name;
}

} // namespace qx::platform
