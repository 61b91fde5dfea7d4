#pragma once

#include "forms/control_spec.h"
#include "forms/window.h"

#include <span>

namespace netcalc {

// The ACL generator: its window and its design table.
WindowDesign acl_design();
std::span<const ControlSpec> acl_controls();

} // namespace netcalc
