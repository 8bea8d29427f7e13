#pragma once

// The program's Windows-1252 texts as the W functions take them, so that a
// tester on a Polish, Greek or Japanese Windows reads "QXBêta" and not the
// characters of another ANSI code page.

#include <string>
#include <string_view>

namespace qx::platform {

std::wstring WideFromCp1252(std::string_view cp1252);

} // namespace qx::platform
