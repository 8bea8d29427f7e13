#include "platform/win32/printer/gdi_printer.h"

#include "platform/win32/desktop/wide_cp1252.h"

#include <windows.h>
// The interface's names, not the A/W macros of windows.h.
#undef CreateFont
#undef DrawText
#undef GetTextMetrics
#undef StartDoc

#include <algorithm>

namespace qx::platform {
namespace {

class GdiPrinter final : public Printer {
public:
    GdiPrinter(HDC dc, std::wstring output);
    ~GdiPrinter() override;
    GdiPrinter(const GdiPrinter&) = delete;
    GdiPrinter& operator=(const GdiPrinter&) = delete;

    int GetDeviceCaps(DeviceCap cap) const override;
    std::unique_ptr<PrinterFont> CreateFont(const FontSpec& wanted) override;
    void SelectFont(const PrinterFont* font) override;
    TextMetrics GetTextMetrics() const override;
    int DrawText(std::string_view text, const Rect& rect) override;
    std::vector<std::string> BreakLines(std::string_view text, int width) const override;
    int StartDoc(std::string_view documentName) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    int AbortDoc() override;
    int SetBitmapToDevice(int x, int y, const Bitmap& image, const Rect& source) override;
    int StretchBitmap(const Rect& destination, const Bitmap& image, const Rect& source) override;

private:
    int LineHeight() const;

    HDC m_dc;
    std::wstring m_output;
    HGDIOBJ m_deviceFont;
    HFONT m_selected = nullptr;
};

class GdiFont final : public PrinterFont {
public:
    explicit GdiFont(HFONT font) : m_font(font) {}
    ~GdiFont() override { ::DeleteObject(m_font); }
    GdiFont(const GdiFont&) = delete;
    GdiFont& operator=(const GdiFont&) = delete;

    HFONT Handle() const { return m_font; }

private:
    HFONT m_font;
};

BYTE PitchAndFamily(const FontSpec& wanted)
{
    BYTE pitch = DEFAULT_PITCH;
    if (wanted.pitch == FontPitch::Fixed) pitch = FIXED_PITCH;
    if (wanted.pitch == FontPitch::Variable) pitch = VARIABLE_PITCH;
    switch (wanted.family) {
    case FontFamily::Roman: return pitch | FF_ROMAN;
    case FontFamily::Swiss: return pitch | FF_SWISS;
    case FontFamily::Modern: return pitch | FF_MODERN;
    case FontFamily::Script: return pitch | FF_SCRIPT;
    case FontFamily::Decorative: return pitch | FF_DECORATIVE;
    case FontFamily::DontCare: break;
    }
    return pitch | FF_DONTCARE;
}

// The `source` part of `image` as a top-down 32-bit DIB's pixels.
std::vector<std::uint32_t> SourcePixels(const Bitmap& image, const Rect& source)
{
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(source.Width()) * static_cast<std::size_t>(source.Height()));
    for (int y = source.top; y < source.bottom; ++y) {
        for (int x = source.left; x < source.right; ++x) {
            const Rgb c = PixelColor(image, x, y);
            pixels.push_back(static_cast<std::uint32_t>(c.blue) | (static_cast<std::uint32_t>(c.green) << 8) |
                             (static_cast<std::uint32_t>(c.red) << 16));
        }
    }
    return pixels;
}

BITMAPINFO TopDownInfo(const Rect& source)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = source.Width();
    info.bmiHeader.biHeight = -source.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

bool Inside(const Bitmap& image, const Rect& source)
{
    return !image.IsNull() && !source.IsEmpty() && source.left >= 0 && source.top >= 0 &&
           source.right <= image.width && source.bottom <= image.height;
}

} // namespace

std::unique_ptr<Printer> MakeGdiPrinter(HDC__* dc, std::wstring output)
{
    return std::make_unique<GdiPrinter>(dc, std::move(output));
}

GdiPrinter::GdiPrinter(HDC dc, std::wstring output)
    : m_dc(dc)
    , m_output(std::move(output))
    , m_deviceFont(::GetCurrentObject(dc, OBJ_FONT))
{
    ::SetMapMode(m_dc, MM_TEXT);
    ::SetBkMode(m_dc, TRANSPARENT);
    ::SetTextColor(m_dc, RGB(0, 0, 0));
}

GdiPrinter::~GdiPrinter()
{
    ::SelectObject(m_dc, m_deviceFont);
    ::DeleteDC(m_dc);
}

int GdiPrinter::GetDeviceCaps(DeviceCap cap) const
{
    switch (cap) {
    case DeviceCap::HorzRes: return ::GetDeviceCaps(m_dc, HORZRES);
    case DeviceCap::VertRes: return ::GetDeviceCaps(m_dc, VERTRES);
    case DeviceCap::PhysicalWidth: return ::GetDeviceCaps(m_dc, PHYSICALWIDTH);
    case DeviceCap::PhysicalHeight: return ::GetDeviceCaps(m_dc, PHYSICALHEIGHT);
    case DeviceCap::PhysicalOffsetX: return ::GetDeviceCaps(m_dc, PHYSICALOFFSETX);
    case DeviceCap::LogPixelsY: return ::GetDeviceCaps(m_dc, LOGPIXELSY);
    case DeviceCap::RasterCaps: return (::GetDeviceCaps(m_dc, RASTERCAPS) & RC_BITBLT) != 0 ? kRcBitBlt : 0;
    }
    return 0;
}

std::unique_ptr<PrinterFont> GdiPrinter::CreateFont(const FontSpec& wanted)
{
    const std::wstring face = WideFromCp1252(wanted.faceName);
    HFONT font = ::CreateFontW(wanted.height, 0, 0, 0, wanted.weight, wanted.style == FontStyle::Italic, FALSE, FALSE,
                               ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                               PitchAndFamily(wanted), face.c_str());
    if (font == nullptr) return nullptr;
    return std::make_unique<GdiFont>(font);
}

void GdiPrinter::SelectFont(const PrinterFont* font)
{
    const auto* gdi = dynamic_cast<const GdiFont*>(font);
    m_selected = gdi != nullptr ? gdi->Handle() : nullptr;
    ::SelectObject(m_dc, m_selected != nullptr ? m_selected : m_deviceFont);
}

TextMetrics GdiPrinter::GetTextMetrics() const
{
    TEXTMETRICW metrics{};
    if (!::GetTextMetricsW(m_dc, &metrics)) return {};
    return TextMetrics{metrics.tmHeight, metrics.tmExternalLeading};
}

int GdiPrinter::LineHeight() const
{
    const TextMetrics metrics = GetTextMetrics();
    return metrics.height + metrics.externalLeading;
}

std::vector<std::string> GdiPrinter::BreakLines(std::string_view text, int width) const
{
    std::vector<std::string> pieces;
    if (text.empty() || width <= 0) return pieces;
    // Every Windows-1252 byte is one UTF-16 unit: positions are byte offsets.
    const std::wstring wide = WideFromCp1252(text);
    std::size_t start = 0;
    while (start < wide.size()) {
        const int remaining = static_cast<int>(wide.size() - start);
        int fit = 0;
        SIZE extent{};
        ::GetTextExtentExPointW(m_dc, wide.data() + start, remaining, width, &fit, nullptr, &extent);
        std::size_t end = start + static_cast<std::size_t>(std::max(fit, 1));
        if (end < wide.size()) {
            // Back to the last blank on the line, which stays at its end; a
            // word longer than the line is broken where it reaches the edge.
            std::size_t blank = end;
            while (blank > start && wide[blank] != L' ') --blank;
            if (wide[blank] == L' ' && blank > start) end = blank + 1;
            while (end < wide.size() && wide[end] == L' ') ++end;
        }
        pieces.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

int GdiPrinter::DrawText(std::string_view text, const Rect& rect)
{
    if (rect.IsEmpty()) return 0;
    const std::vector<std::string> lines = BreakLines(text, rect.Width());
    const int lineHeight = LineHeight();
    const int printableHeight = ::GetDeviceCaps(m_dc, VERTRES);
    const RECT clip{rect.left, rect.top, rect.right, rect.bottom};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int top = rect.top + static_cast<int>(i) * lineHeight;
        // A line that does not fit whole in the printable area is not drawn.
        if (top + lineHeight > printableHeight) break;
        std::wstring wide = WideFromCp1252(lines[i]);
        while (!wide.empty() && wide.back() == L' ') wide.pop_back();
        ::ExtTextOutW(m_dc, rect.left, top, ETO_CLIPPED, &clip, wide.c_str(), static_cast<UINT>(wide.size()), nullptr);
    }
    return static_cast<int>(lines.size()) * lineHeight;
}

int GdiPrinter::StartDoc(std::string_view documentName)
{
    const std::wstring name = WideFromCp1252(documentName);
    DOCINFOW info{};
    info.cbSize = sizeof info;
    info.lpszDocName = name.c_str();
    info.lpszOutput = m_output.empty() ? nullptr : m_output.c_str();
    return ::StartDocW(m_dc, &info);
}

int GdiPrinter::StartPage()
{
    const int result = ::StartPage(m_dc);
    // Some drivers reset the context's objects with each page.
    if (result > 0 && m_selected != nullptr) ::SelectObject(m_dc, m_selected);
    return result;
}

int GdiPrinter::EndPage()
{
    return ::EndPage(m_dc);
}

int GdiPrinter::EndDoc()
{
    return ::EndDoc(m_dc);
}

int GdiPrinter::AbortDoc()
{
    return ::AbortDoc(m_dc);
}

int GdiPrinter::SetBitmapToDevice(int x, int y, const Bitmap& image, const Rect& source)
{
    if (!Inside(image, source)) return 0;
    const std::vector<std::uint32_t> pixels = SourcePixels(image, source);
    const BITMAPINFO info = TopDownInfo(source);
    const int rows = ::SetDIBitsToDevice(m_dc, x, y, static_cast<DWORD>(source.Width()),
                                         static_cast<DWORD>(source.Height()), 0, 0, 0,
                                         static_cast<UINT>(source.Height()), pixels.data(), &info, DIB_RGB_COLORS);
    return rows > 0 ? rows : 0;
}

int GdiPrinter::StretchBitmap(const Rect& destination, const Bitmap& image, const Rect& source)
{
    if (!Inside(image, source) || destination.IsEmpty()) return 0;
    const std::vector<std::uint32_t> pixels = SourcePixels(image, source);
    const BITMAPINFO info = TopDownInfo(source);
    ::SetStretchBltMode(m_dc, COLORONCOLOR);
    const int rows = ::StretchDIBits(m_dc, destination.left, destination.top, destination.Width(),
                                     destination.Height(), 0, 0, source.Width(), source.Height(), pixels.data(), &info,
                                     DIB_RGB_COLORS, SRCCOPY);
    return rows == static_cast<int>(GDI_ERROR) || rows <= 0 ? 0 : rows;
}

} // namespace qx::platform
