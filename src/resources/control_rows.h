#pragma once

// Control tables in which a label comes just before the control it names, as
// the platform's screen readers and label mnemonics expect: a Labelled row is
// placed as its label, then its control. Internal to this folder.

#include "resources/dialog_template.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace qx::res::detail {

// A control and the static text that names it.
struct Labelled {
    std::string_view label;
    DialogRect labelRect;
    ControlTemplate control;
    std::uint32_t labelStyle = kStyleNone;
};

template <typename Part>
inline constexpr std::size_t kControlsIn = std::is_same_v<Part, Labelled> ? 2 : 1;

// The parts in the order given, each Labelled row as two controls.
template <typename... Parts>
constexpr std::array<ControlTemplate, (kControlsIn<Parts> + ...)> ControlTable(const Parts&... parts)
{
    static_assert(((std::is_same_v<Parts, Labelled> || std::is_same_v<Parts, ControlTemplate>) && ...),
                  "a table holds controls and labelled rows");
    std::array<ControlTemplate, (kControlsIn<Parts> + ...)> controls{};
    std::size_t i = 0;
    const auto place = [&controls, &i]<typename Part>(const Part& part) {
        if constexpr (std::is_same_v<Part, Labelled>) {
            controls[i++] = {kNoId, ControlKind::StaticText, part.label, part.labelRect, part.labelStyle};
            controls[i++] = part.control;
        } else {
            controls[i++] = part;
        }
    };
    (place(parts), ...);
    return controls;
}

} // namespace qx::res::detail
