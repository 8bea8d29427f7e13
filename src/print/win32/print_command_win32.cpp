#include "print/print_command.h"

#include "platform/win32/printer/printer_dialog.h"
#include "print/local_time.h"
#include "print/reprint.h"

#include <windows.h>

namespace qx::print {

namespace {

// The screen's width in device pixels (the program is DPI aware) and, on a
// display with a palette, its system palette.
DisplayInfo ScreenDisplay()
{
    HDC screen = ::GetDC(nullptr);
    if (screen == nullptr) return {};
    DisplayInfo display{::GetDeviceCaps(screen, HORZRES), {}};
    if ((::GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE) != 0) {
        PALETTEENTRY entries[256] = {};
        const UINT count = ::GetSystemPaletteEntries(screen, 0, 256, entries);
        for (UINT i = 0; i < count; ++i) {
            display.systemPalette.push_back(Rgb{entries[i].peRed, entries[i].peGreen, entries[i].peBlue});
        }
    }
    ::ReleaseDC(nullptr, screen);
    return display;
}

class PrintCommand final : public report::ReportCommand {
public:
    void Run(report::ReportCommandHost& host) override
    {
        RunPrintCommand(host, {platform::ChoosePrinter, ScreenDisplay, LocalTimeNow});
    }
};

} // namespace

std::unique_ptr<report::ReportCommand> MakePrintCommand()
{
    return std::make_unique<PrintCommand>();
}

report::ReprintCommand MakeDesktopReprintCommand()
{
    return MakeReprintCommand(platform::ChoosePrinter);
}

} // namespace qx::print
