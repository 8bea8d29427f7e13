#include "platform/win32/printer/pdf_printer.h"

#include "platform/win32/printer/gdi_printer.h"
#include "platform/win32/system/wide_text.h"

#include <windows.h>

namespace qx::platform {

std::unique_ptr<Printer> MakePdfFilePrinter(const std::string& path)
{
    HDC dc = ::CreateDCW(L"WINSPOOL", L"Microsoft Print to PDF", nullptr, nullptr);
    if (dc == nullptr) return nullptr;
    return MakeGdiPrinter(dc, WideFromUtf8(path));
}

} // namespace qx::platform
