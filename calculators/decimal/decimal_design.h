#pragma once

#include "forms/control_spec.h"
#include "forms/window.h"

#include <span>

namespace netcalc {

// The decimal converter's window and its 17 controls as designed, in the
// order the layout enumerates them.
WindowDesign decimal_design();
std::span<const ControlSpec> decimal_controls();

} // namespace netcalc
