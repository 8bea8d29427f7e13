#pragma once

// Left-aligned columns of the texts the program writes (the DLL list, the
// printed report's rows).

#include <cstddef>
#include <string>
#include <string_view>

namespace qx::text {

// printf's "%-Ns": left-aligned, blanks added up to `width`, never cut.
inline std::string PadRight(std::string_view text, std::size_t width)
{
    std::string padded(text);
    if (padded.size() < width) padded.append(width - padded.size(), ' ');
    return padded;
}

} // namespace qx::text
