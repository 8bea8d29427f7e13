#include "ui/win32/wide_texts.h"

#include "text/best_fit.h"

#include <windows.h>

namespace qx::ui {
namespace {

constexpr UINT kWindows1252 = 1252;

std::wstring Widen(UINT codePage, std::string_view bytes)
{
    if (bytes.empty()) return {};
    const int length = static_cast<int>(bytes.size());
    const int needed = ::MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
    if (needed <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    ::MultiByteToWideChar(codePage, 0, bytes.data(), length, wide.data(), needed);
    return wide;
}

} // namespace

std::wstring WideFromUtf8(std::string_view utf8)
{
    return Widen(CP_UTF8, utf8);
}

std::wstring WideFromCp1252(std::string_view cp1252)
{
    return Widen(kWindows1252, cp1252);
}

std::string Cp1252FromWide(std::wstring_view wide)
{
    if (wide.empty()) return {};
    const int length = static_cast<int>(wide.size());
    const int needed = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return {};
    std::string utf8(static_cast<std::size_t>(needed), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), needed, nullptr, nullptr);
    return text::Utf8ToCp1252BestFit(utf8);
}

} // namespace qx::ui
