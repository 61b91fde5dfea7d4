#pragma once

#include "forms/control_spec.h"
#include "forms/window.h"

#include <span>

namespace netcalc {

// The launcher's window and its six controls as designed, in the order the
// layout enumerates them.
WindowDesign menu_design();
std::span<const ControlSpec> menu_controls();

} // namespace netcalc
