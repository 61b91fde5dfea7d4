#pragma once

#include "forms/control_spec.h"
#include "forms/window.h"

#include <span>

namespace netcalc {

// The route summarisation window: name, caption, size, unload list.
WindowDesign summarise_design();

// Its controls in layout order.
std::span<const ControlSpec> summarise_controls();

} // namespace netcalc
