#pragma once

#include "forms/control_spec.h"
#include "forms/window.h"

#include <span>

namespace netcalc {

// The wildcard mask checker's window and its 20 controls as designed, in
// the order the layout enumerates them.
WindowDesign mask_checker_design();
std::span<const ControlSpec> mask_checker_controls();

} // namespace netcalc
