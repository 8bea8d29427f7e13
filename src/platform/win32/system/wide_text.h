#pragma once

// Paths and texts at the Win32 boundary. The program's paths are UTF-8 on
// every system, so that a folder such as "C:\Users\Łukasz\Documents" survives
// whatever the ANSI code page of the machine; the W functions take UTF-16.

#include <string>
#include <string_view>

namespace qx::platform {

// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD.
std::wstring WideFromUtf8(std::string_view utf8);

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view wide);

// UTF-16 to the program's Windows-1252 text ("?" for what it cannot hold), as
// the ANSI functions would give it on a French Windows.
std::string Cp1252FromWide(std::wstring_view wide);

} // namespace qx::platform
