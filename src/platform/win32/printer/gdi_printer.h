#pragma once

// The printer interface on a GDI printer device context: the calls the
// printed report was written for (StartDocW, pages, fonts, text drawn
// within a rectangle, images stretched with StretchDIBits).

#include "platform/printer.h"

#include <memory>
#include <string>

// The device context's handle type of windows.h, whose macros would rename
// the interface's CreateFont, DrawText, GetTextMetrics and StartDoc here.
struct HDC__;

namespace qx::platform {

// A printer on the printer context `dc`, which it releases. `output`, when
// not empty, is the file the job is written to (DOCINFO.lpszOutput) instead
// of the printer's port.
std::unique_ptr<Printer> MakeGdiPrinter(HDC__* dc, std::wstring output);

} // namespace qx::platform
