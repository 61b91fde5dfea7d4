#pragma once

#include "forms/control_spec.h"
#include "forms/window.h"

#include <span>

namespace netcalc {

// The IPv6 calculator: its window and its design table. The address with
// what it shows on the left; the interface identifier from a MAC, the
// subnets of the prefix and a unique local prefix on the right.
WindowDesign ipv6_design();
std::span<const ControlSpec> ipv6_controls();

} // namespace netcalc
