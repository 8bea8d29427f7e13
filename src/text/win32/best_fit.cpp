#include "text/best_fit.h"

#include "text/cp1252.h"

#include <windows.h>

namespace qx::text {
namespace {

constexpr char kNoFit = '?';
constexpr UINT kWindows1252 = 1252;

// The system's best fit of one character to Windows-1252, as the ANSI
// functions make it: "?" when there is none.
std::string Fit(char32_t codePoint)
{
    wchar_t units[2];
    int count = 1;
    if (codePoint >= 0x10000) {
        const char32_t value = codePoint - 0x10000;
        units[0] = static_cast<wchar_t>(0xD800 + (value >> 10));
        units[1] = static_cast<wchar_t>(0xDC00 + (value & 0x3FF));
        count = 2;
    } else {
        units[0] = static_cast<wchar_t>(codePoint);
    }
    char out[8];
    BOOL usedDefault = FALSE;
    const int length = ::WideCharToMultiByte(kWindows1252, 0, units, count, out, sizeof out, "?", &usedDefault);
    if (length <= 0 || usedDefault) return std::string(1, kNoFit);
    return std::string(out, static_cast<std::size_t>(length));
}

} // namespace

std::string Utf8ToCp1252BestFit(std::string_view utf8)
{
    return Utf8ToCp1252Fitting(utf8, [](char32_t codePoint, std::string_view) { return Fit(codePoint); });
}

} // namespace qx::text
