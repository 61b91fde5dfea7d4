#pragma once

#include "core/device/vendor.h"
#include "core/summarise/summary.h"
#include "forms/control_spec.h"
#include "forms/window.h"

#include <span>

namespace netcalc {

// The route summarisation window: name, caption, size, unload list.
WindowDesign summarise_design();

// Its controls in layout order.
std::span<const ControlSpec> summarise_controls();

// What its option group and vendor box stand for, in the order shown:
// optMode(i) is the i-th mode, the vendor box's items the vendors'
// captions (H3C once for each Comware release). The command box lists the chosen vendor's command families.
std::span<const Choice<summarise::SummaryMode>> summarise_mode_choices();
std::span<const Choice<device::Dialect>> summarise_vendor_choices();

} // namespace netcalc
