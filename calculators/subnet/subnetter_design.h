#pragma once

#include "forms/control_spec.h"
#include "forms/window.h"

#include <span>

namespace netcalc {

// The subnet calculator's window and its 62 controls as designed, in the
// order the layout enumerates them. Frames come before what they hold, and
// "< 前一个子网" (Command4) comes after the frame it lies over, so that it
// stacks above it.
WindowDesign subnetter_design();
std::span<const ControlSpec> subnetter_controls();

} // namespace netcalc
