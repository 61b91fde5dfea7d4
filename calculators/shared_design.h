#pragma once

#include "forms/control_spec.h"

namespace netcalc::shared_design {

// The typefaces the mask checker and the decimal converter share: bold
// captions, and the octet boxes in a bold monospace.
inline constexpr FontSpec caption_font{u"Tahoma", 13.5, true};
inline constexpr FontSpec octet_font{u"Courier New", 14.25, true};

// Four octet boxes of the array `array` from element `first_index` on, as
// both windows draw an address: 855 × 495 twips each, 960 twips apart.
constexpr BoxRow octet_row(
    QStringView array, int first_index, double left, double top, QStringView accessible_name)
{
    return {.first = {.name = array,
                .index = first_index,
                .kind = ControlKind::TextBox,
                .left = left,
                .top = top,
                .width = 855,
                .height = 495,
                .font = octet_font,
                .accessible_name = accessible_name},
        .pitch = 960};
}

} // namespace netcalc::shared_design
