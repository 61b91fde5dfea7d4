#pragma once

#include "forms/control_spec.h"
#include "forms/window.h"

#include <span>

namespace netcalc {

// The VLSM planner's window and its controls as designed, in the order the
// layout enumerates them.
WindowDesign vlsm_design();
std::span<const ControlSpec> vlsm_controls();

} // namespace netcalc
