#include "text/terminal_text.h"

namespace qx::text {
namespace {

bool IsControl(unsigned char c)
{
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

} // namespace

std::string WithoutControls(std::string_view cp1252, LineLayout layout)
{
    std::string shown(cp1252);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const char c = shown[i];
        if (!IsControl(static_cast<unsigned char>(c))) continue;
        if (layout == LineLayout::Keep) {
            if (c == '\t' || c == '\n') continue;
            if (c == '\r' && i + 1 < shown.size() && shown[i + 1] == '\n') continue;
        }
        shown[i] = '?';
    }
    return shown;
}

} // namespace qx::text
