#pragma once

// The layout the three notices share: the program's icon at the top left,
// the notice's title beside it, its lines below, then the "Ne plus afficher
// ce message" box and OK; each notice gives its texts, sizes and places.
// Internal to this folder.

#include "resources/dialog_catalog.h"
#include "resources/dialog_ids.h"
#include "resources/product_mark.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace qx::res::detail {

// A line of a notice's text and where it stands.
struct NoticeLine {
    std::string_view text;
    DialogRect rect;
};

// Which of the box and OK comes first in the tab order.
enum class NoticeOrder { CheckBoxFirst, OkFirst };

struct NoticeParts {
    int iconWidth = 0;
    std::string_view title;
    int titleWidth = 0;
    DialogRect checkBox;
    DialogRect ok;
    NoticeOrder order = NoticeOrder::CheckBoxFirst;
};

template <std::size_t Lines>
constexpr std::array<ControlTemplate, Lines + 4> NoticeControls(const NoticeParts& parts,
                                                                const NoticeLine (&lines)[Lines])
{
    const ControlTemplate checkBox{kIdDontShowAgain, ControlKind::AutoCheckBox, "Ne plus afficher ce message",
                                   parts.checkBox, kStyleTabStop};
    const ControlTemplate ok{kIdOk, ControlKind::DefPushButton, "OK", parts.ok, kStyleTabStop};
    const bool checkBoxFirst = parts.order == NoticeOrder::CheckBoxFirst;

    std::array<ControlTemplate, Lines + 4> controls{};
    std::size_t i = 0;
    controls[i++] = {kNoId, ControlKind::Icon, kAppIconText, {7, 7, parts.iconWidth, 20}};
    controls[i++] = {kNoId, ControlKind::StaticText, parts.title, {60, 14, parts.titleWidth, 8}};
    for (const NoticeLine& line : lines) controls[i++] = {kNoId, ControlKind::StaticText, line.text, line.rect};
    controls[i++] = checkBoxFirst ? checkBox : ok;
    controls[i++] = checkBoxFirst ? ok : checkBox;
    return controls;
}

// A notice's dialog: the program's caption and font, 197 units wide, as high
// as the notice needs.
constexpr DialogTemplate NoticeDialog(int id, int height, std::span<const ControlTemplate> controls)
{
    return ProgramDialog(id, kDialogCaption, 197, height, kNoticeDialogStyle, controls);
}

} // namespace qx::res::detail
