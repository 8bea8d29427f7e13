// The Windows viewer's helper in the Wine test:
//   viewer_probe report FILE   writes the report file (screenshot, then the
//                              report text) of the sample report
//   viewer_probe pack FILE ARCHIVE  packs it as the program does
//   viewer_probe fields        reads the shown viewer's controls back, as a
//                              screen reader would, against the sample
//   viewer_probe picture       the screenshot on the screen: scaled to fit
//                              without scroll bars, then, with "Taille
//                              réelle" ticked, pixel for pixel with scroll
//                              bars that scroll it to its far corner
//   viewer_probe focus         whether the picture window holds the
//                              keyboard focus, and what a screen reader
//                              says for it
//   viewer_probe shows DX DY   whether the picture, at its own size, shows
//                              the image from DX, DY pixels before its far
//                              corner; "shows top-left" from its origin
//   viewer_probe save-image    presses "Enregistrer l'image...", without
//                              waiting for the save dialog it opens
// It prints one line per finding; "fields equal", "picture shown",
// "picture focused" and "picture named" when all is.

#include "platform/files.h"
#include "platform/win32/desktop/wide_cp1252.h"
#include "platform/win32/system/wide_text.h"
#include "report/archive/report_archive_writer.h"
#include "resources/dialog_ids.h"
#include "support/bitmap_fixtures.h"
#include "support/sample_report_record.h"

#include <windows.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <string>

namespace {

using qx::platform::WideFromCp1252;

BOOL CALLBACK FindViewer(HWND window, LPARAM found)
{
    if (!::IsWindowVisible(window) || ::GetDlgItem(window, qx::res::kIdSaveImageButton) == nullptr) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// A control of another process read with WM_GETTEXT itself, which
// GetDlgItemTextW sends.
std::wstring Field(HWND dialog, int id)
{
    std::wstring text(32768, L'\0');
    const UINT length = ::GetDlgItemTextW(dialog, id, text.data(), static_cast<int>(text.size()));
    text.resize(length);
    return text;
}

HWND ShownViewer()
{
    HWND viewer = nullptr;
    ::EnumWindows(FindViewer, reinterpret_cast<LPARAM>(&viewer));
    if (viewer == nullptr) std::printf("no viewer\n");
    return viewer;
}

qx::Bitmap SampleScreen()
{
    return qx::test::ScreenshotLike(640, 400, 32, 7);
}

int Fields()
{
    const HWND viewer = ShownViewer();
    if (viewer == nullptr) return 1;
    const CReportRecord record = qx::test::SampleReportRecord();
    const qx::record::Identity& identity = record.m_identity;
    const struct {
        int id;
        std::string expected;
    } fields[] = {
        {qx::res::kIdName, identity.m_strName},
        {qx::res::kIdCompany, identity.m_strCompany},
        {qx::res::kIdAddress, identity.m_strAddress},
        {qx::res::kIdPostalCode, identity.m_strPostalCode},
        {qx::res::kIdTown, identity.m_strTown},
        {qx::res::kIdPhone, identity.m_strPhone},
        {qx::res::kIdFax, identity.m_strFax},
        {qx::res::kIdEmail, identity.m_strEmail},
        {qx::res::kIdSerial, identity.m_strSerial},
        {qx::res::kIdDescription, record.m_strDescription},
        {qx::res::kIdSteps, record.m_strSteps},
        {qx::res::kIdComments, record.m_strComments},
        {qx::res::kIdWindowsVersion, record.m_strWindowsVersion},
        {qx::res::kIdLoadedDlls, qx::test::SampleLoadedModulesBox()},
        {qx::res::kIdFilesOnDisk, qx::test::SampleFilesOnDiskBox()},
    };
    int unequal = 0;
    for (const auto& field : fields) {
        const std::wstring shown = Field(viewer, field.id);
        if (shown == WideFromCp1252(field.expected)) continue;
        std::printf("control %d shows \"%s\"\n", field.id, qx::platform::Utf8FromWide(shown).c_str());
        ++unequal;
    }
    const bool reproducible = ::IsDlgButtonChecked(viewer, qx::res::kIdReproducibleNo) == BST_CHECKED;
    const bool mode16 = ::IsDlgButtonChecked(viewer, qx::res::kIdTestMode16) == BST_CHECKED;
    if (!reproducible || !mode16) {
        std::printf("the answers are not shown\n");
        ++unequal;
    }
    if (unequal == 0) std::printf("fields equal\n");
    return unequal == 0 ? 0 : 1;
}

// The scroll bars a window shows, from its style: another process's
// scroll positions are not readable under every system.
bool HasScrollBars(HWND window)
{
    const LONG style = ::GetWindowLongW(window, GWL_STYLE);
    return (style & WS_HSCROLL) != 0 && (style & WS_VSCROLL) != 0;
}

bool HasNoScrollBars(HWND window)
{
    return (::GetWindowLongW(window, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) == 0;
}

// The screen's pixels of `window`'s client area against the screenshot's,
// the client's top left showing image pixel `origin`: the count that differ
// on a grid of points, the edge where the focus frame is drawn aside.
int DifferingPixels(HWND window, const qx::Bitmap& screen, POINT origin)
{
    constexpr int kFocusEdge = 3;
    RECT client{};
    ::GetClientRect(window, &client);
    POINT corner{0, 0};
    ::ClientToScreen(window, &corner);
    const HDC dc = ::GetDC(nullptr);
    int differing = 0;
    for (int y = kFocusEdge; y < client.bottom - kFocusEdge && y + origin.y < screen.height; y += 7) {
        for (int x = kFocusEdge; x < client.right - kFocusEdge && x + origin.x < screen.width; x += 7) {
            const qx::Rgb expected = qx::PixelColor(screen, x + origin.x, y + origin.y);
            if (::GetPixel(dc, corner.x + x, corner.y + y) != RGB(expected.red, expected.green, expected.blue)) ++differing;
        }
    }
    ::ReleaseDC(nullptr, dc);
    return differing;
}

// A message to the viewer's process that gives up rather than wait on it
// for ever.
void Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    ::SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &result);
}

void Repaint(HWND window)
{
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE);
    ::Sleep(500);
}

// The viewer answers in its own time on a loaded machine: `done` is asked
// again, the window painted anew, for up to half a minute.
template <class Done>
bool Eventually(HWND window, Done done)
{
    for (int attempt = 0; attempt < 60; ++attempt) {
        if (done()) return true;
        Repaint(window);
    }
    return done();
}

// The picture window of the shown viewer, or null (said).
HWND ShownPicture()
{
    const HWND viewer = ShownViewer();
    if (viewer == nullptr) return nullptr;
    const HWND frame = ::GetDlgItem(viewer, qx::res::kIdScreenImage);
    const HWND picture = ::FindWindowExW(frame, nullptr, L"QXBeta.Picture", nullptr);
    if (picture == nullptr) std::printf("no picture window in the frame\n");
    return picture;
}

int Picture()
{
    const HWND picture = ShownPicture();
    if (picture == nullptr) return 1;
    const qx::Bitmap screen = SampleScreen();
    int faults = 0;
    RECT client{};
    ::GetClientRect(picture, &client);
    if (!HasNoScrollBars(picture)) {
        std::printf("scroll bars while the image is fitted\n");
        ++faults;
    }
    // Fitted: the image is larger than the frame, so it is scaled down and
    // does not show pixel for pixel.
    Repaint(picture);
    if (DifferingPixels(picture, screen, POINT{0, 0}) == 0) {
        std::printf("the fitted image shows at its own size\n");
        ++faults;
    }
    Send(::GetDlgItem(::GetAncestor(picture, GA_ROOT), qx::res::kIdActualSize), BM_CLICK, 0, 0);
    if (!Eventually(picture, [&] { return HasScrollBars(picture); })) {
        std::printf("no scroll bars at its own size\n");
        ++faults;
    }
    ::GetClientRect(picture, &client);
    if (!Eventually(picture, [&] { return DifferingPixels(picture, screen, POINT{0, 0}) == 0; })) {
        std::printf("at its own size, %d pixels differ from the screenshot\n",
                    DifferingPixels(picture, screen, POINT{0, 0}));
        ++faults;
    }
    // Scrolled to the far corner: the image's bottom right at the client's.
    Send(picture, WM_HSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
    Send(picture, WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
    ::GetClientRect(picture, &client);
    const POINT origin{screen.width - client.right, screen.height - client.bottom};
    if (!Eventually(picture, [&] { return DifferingPixels(picture, screen, origin) == 0; })) {
        std::printf("scrolled to %ld,%ld, %d pixels differ from the screenshot\n", origin.x, origin.y,
                    DifferingPixels(picture, screen, origin));
        ++faults;
    }
    if (faults == 0) std::printf("picture shown\n");
    return faults == 0 ? 0 : 1;
}

// What the system's accessible object of `window` gives as its name.
std::wstring SaidName(HWND window)
{
    IAccessible* object = nullptr;
    if (FAILED(::AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object))) ||
        object == nullptr)
        return L"(no accessible object)";
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring said;
    if (object->get_accName(self, &name) == S_OK && name != nullptr) said.assign(name, ::SysStringLen(name));
    ::SysFreeString(name);
    object->Release();
    return said;
}

int Focus()
{
    const HWND picture = ShownPicture();
    if (picture == nullptr) return 1;
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(picture, nullptr), &thread)) {
        std::printf("the viewer's focus cannot be read\n");
        return 1;
    }
    int faults = 0;
    if (thread.hwndFocus == picture) {
        std::printf("picture focused\n");
    } else {
        wchar_t name[64] = L"";
        if (thread.hwndFocus != nullptr) ::GetClassNameW(thread.hwndFocus, name, 64);
        std::printf("focus on a %s, id %d\n", qx::platform::Utf8FromWide(name).c_str(),
                    thread.hwndFocus == nullptr ? 0 : ::GetDlgCtrlID(thread.hwndFocus));
        ++faults;
    }
    const std::wstring said = SaidName(picture);
    if (said == WideFromCp1252("Copie d'\xE9" "cran")) {
        std::printf("picture named\n");
    } else {
        std::printf("the picture is said as \"%s\"\n", qx::platform::Utf8FromWide(said).c_str());
        ++faults;
    }
    return faults == 0 ? 0 : 1;
}

// The picture at its own size shows the image from `offset`, or from that
// many pixels before its far corner.
int Shows(bool fromCorner, POINT offset)
{
    const HWND picture = ShownPicture();
    if (picture == nullptr) return 1;
    const qx::Bitmap screen = SampleScreen();
    RECT client{};
    ::GetClientRect(picture, &client);
    // Scrolling stops at the image's top left.
    const POINT origin = fromCorner ? POINT{std::max(0L, screen.width - client.right - offset.x),
                                            std::max(0L, screen.height - client.bottom - offset.y)}
                                    : offset;
    if (!Eventually(picture, [&] { return DifferingPixels(picture, screen, origin) == 0; })) {
        std::printf("%d pixels differ from the screenshot from %ld,%ld\n", DifferingPixels(picture, screen, origin),
                    origin.x, origin.y);
        return 1;
    }
    std::printf("picture shown\n");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Lines end in "\n" alone, as the script reads them.
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc == 3 && std::strcmp(argv[1], "report") == 0) {
        const qx::Bitmap screen = SampleScreen();
        return qx::report::WriteReportFile(qx::platform::LocalFiles(), screen, qx::test::SampleReportRecord(), argv[2]) ==
                       qx::report::ReportFileWrite::Written
                   ? 0
                   : 1;
    }
    if (argc == 4 && std::strcmp(argv[1], "pack") == 0) return qx::report::PackReportFile(argv[2], argv[3]) ? 0 : 1;
    if (argc == 2 && std::strcmp(argv[1], "fields") == 0) return Fields();
    if (argc == 2 && std::strcmp(argv[1], "picture") == 0) return Picture();
    if (argc == 2 && std::strcmp(argv[1], "focus") == 0) {
        const HRESULT com = ::CoInitialize(nullptr);
        const int status = Focus();
        if (SUCCEEDED(com)) ::CoUninitialize();
        return status;
    }
    if (argc == 3 && std::strcmp(argv[1], "shows") == 0 && std::strcmp(argv[2], "top-left") == 0)
        return Shows(false, POINT{0, 0});
    if (argc == 4 && std::strcmp(argv[1], "shows") == 0)
        return Shows(true, POINT{std::atoi(argv[2]), std::atoi(argv[3])});
    if (argc == 2 && std::strcmp(argv[1], "save-image") == 0) {
        const HWND viewer = ShownViewer();
        if (viewer == nullptr) return 1;
        const HWND button = ::GetDlgItem(viewer, qx::res::kIdSaveImageButton);
        return ::PostMessageW(viewer, WM_COMMAND, MAKEWPARAM(qx::res::kIdSaveImageButton, BN_CLICKED),
                              reinterpret_cast<LPARAM>(button))
                   ? 0
                   : 1;
    }
    std::fprintf(stderr, "usage: viewer_probe report FILE | pack FILE ARCHIVE | fields | picture | focus | shows DX DY | shows top-left | save-image\n");
    return 64;
}
