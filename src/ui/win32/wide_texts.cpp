#include "ui/win32/wide_texts.h"

#include "platform/win32/system/wide_text.h"
#include "text/best_fit.h"

namespace qx::ui {

std::string Cp1252FromWide(std::wstring_view wide)
{
    return text::Utf8ToCp1252BestFit(platform::Utf8FromWide(wide));
}

} // namespace qx::ui
