#pragma once

// The layout the two wait windows share: "Veuillez patienter" and a line that
// says what is under way, in a window 186 units wide that shows at once and
// has no system menu; each window gives its places and height. Internal to
// this folder.

#include "resources/dialog_catalog.h"
#include "resources/product_mark.h"

#include <span>
#include <string_view>

namespace qx::res::detail {

constexpr ControlTemplate PleaseWaitLine(int x, int y)
{
    return {kNoId, ControlKind::StaticText, "Veuillez patienter", {x, y, 54, 8}};
}

constexpr ControlTemplate UnderWayLine(std::string_view text, int x, int y)
{
    return {kNoId, ControlKind::StaticText, text, {x, y, 70, 8}};
}

constexpr DialogTemplate WaitDialog(int id, int height, std::span<const ControlTemplate> controls)
{
    return ProgramDialog(id, kDialogCaption, 186, height, kWaitDialogStyle, controls);
}

} // namespace qx::res::detail
