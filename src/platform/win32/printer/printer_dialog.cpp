#include "platform/win32/printer/printer_dialog.h"

#include "platform/win32/desktop/wide_cp1252.h"
#include "platform/win32/owner_hwnd.h"
#include "platform/win32/printer/gdi_printer.h"

#include <windows.h>
#include <commdlg.h>

#include <cstdlib>

namespace qx::platform {
namespace {

// The dialog's movable blocks, freed on every path.
class PrintDialogBlocks {
public:
    explicit PrintDialogBlocks(PRINTDLGW& dialog) : m_dialog(dialog) {}
    ~PrintDialogBlocks()
    {
        if (m_dialog.hDevMode != nullptr) ::GlobalFree(m_dialog.hDevMode);
        if (m_dialog.hDevNames != nullptr) ::GlobalFree(m_dialog.hDevNames);
    }
    PrintDialogBlocks(const PrintDialogBlocks&) = delete;
    PrintDialogBlocks& operator=(const PrintDialogBlocks&) = delete;

    // The chosen printer's port ("FILE:", "LPT1:", ...).
    std::wstring Port() const
    {
        if (m_dialog.hDevNames == nullptr) return {};
        const auto* names = static_cast<const DEVNAMES*>(::GlobalLock(m_dialog.hDevNames));
        if (names == nullptr) return {};
        std::wstring port = reinterpret_cast<const wchar_t*>(names) + names->wOutputOffset;
        ::GlobalUnlock(m_dialog.hDevNames);
        return port;
    }

private:
    PRINTDLGW& m_dialog;
};

bool AsksForFile(const std::wstring& port)
{
    return ::lstrcmpiW(port.c_str(), L"FILE:") == 0 || ::lstrcmpiW(port.c_str(), L"PORTPROMPT:") == 0;
}

// The PDF's name as the other desktop offers it: the job's name with ".pdf"
// in the current folder; empty when the tester cancels.
std::wstring AskPdfPath(HWND owner, const std::string& documentName)
{
    std::wstring file = WideFromCp1252(documentName) + L".pdf";
    file.resize(MAX_PATH * 4, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = L"PDF (*.pdf)\0*.pdf\0";
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrDefExt = L"pdf";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!::GetSaveFileNameW(&dialog)) return {};
    file.resize(::lstrlenW(file.c_str()));
    return file;
}

} // namespace

std::unique_ptr<Printer> ChoosePrinter(OwnerWindow* owner, const std::string& documentName)
{
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = HwndOf(owner);
    // The whole report is printed: no selection, no page numbers.
    dialog.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE;
    const char* toFile = std::getenv(kPrintToFileVariable);
    const bool automated = toFile != nullptr && *toFile != '\0';
    if (automated) dialog.Flags |= PD_RETURNDEFAULT;
    const PrintDialogBlocks blocks(dialog);
    if (!::PrintDlgW(&dialog) || dialog.hDC == nullptr) return nullptr;

    std::wstring output;
    if (automated) {
        output = WideFromCp1252(toFile);
    } else if (AsksForFile(blocks.Port())) {
        output = AskPdfPath(dialog.hwndOwner, documentName);
        if (output.empty()) {
            ::DeleteDC(dialog.hDC);
            return nullptr;
        }
    }
    return MakeGdiPrinter(dialog.hDC, std::move(output));
}

} // namespace qx::platform
