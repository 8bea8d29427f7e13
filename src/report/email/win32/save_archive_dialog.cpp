#include "report/email/win32/save_archive_dialog.h"

#include "platform/win32/desktop/wide_cp1252.h"
#include "platform/win32/owner_hwnd.h"
#include "platform/win32/system/wide_text.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <windows.h>
#include <commdlg.h>

namespace qx::report {
namespace {

// Room for a long path in the dialog's name buffer.
constexpr std::size_t kPathRoom = 32768;

// The filter list as the dialog takes it: each "|" a terminating zero.
std::wstring DialogFilter(const std::string& filterList)
{
    std::wstring filter = platform::WideFromCp1252(filterList);
    for (wchar_t& c : filter) {
        if (c == L'|') c = L'\0';
    }
    return filter;
}

} // namespace

std::optional<std::string> RunSaveArchiveDialog(platform::OwnerWindow* owner, const std::string& defaultName)
{
    return RunSaveFileDialog(owner, defaultName, L"QXR", res::kArchiveFileFilter);
}

std::optional<std::string> RunSaveFileDialog(platform::OwnerWindow* owner, const std::string& defaultName,
                                             const wchar_t* suffix, int filterText)
{
    const std::wstring filter = DialogFilter(LoadResString(filterText));
    std::wstring file = platform::WideFromCp1252(defaultName);
    file.resize(kPathRoom, L'\0');

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = platform::HwndOf(owner);
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrDefExt = suffix;
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_EXPLORER;
    if (!::GetSaveFileNameW(&dialog)) return std::nullopt;

    file.resize(static_cast<std::size_t>(::lstrlenW(file.c_str())));
    // The chosen folder becomes the current directory, as the dialog's
    // callers have always found it.
    if (dialog.nFileOffset > 0 && dialog.nFileOffset <= file.size()) {
        ::SetCurrentDirectoryW(file.substr(0, dialog.nFileOffset).c_str());
    }
    return platform::Utf8FromWide(file);
}

} // namespace qx::report
