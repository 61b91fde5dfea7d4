#pragma once

#include "core/acl/acl_minimiser.h"
#include "core/acl/device_commands.h"
#include "forms/control_spec.h"
#include "forms/window.h"

#include <span>

namespace netcalc {

// The ACL generator: its window and its design table.
WindowDesign acl_design();
std::span<const ControlSpec> acl_controls();

// What its option group and combo boxes stand for, in the order shown:
// optMode(i) is the i-th mode (its caption the mode's own name), and the
// syntax and placement boxes' items are these choices' captions.
std::span<const acl::Mode> acl_modes();
std::span<const Choice<acl::Syntax>> acl_syntax_choices();
std::span<const Choice<acl::Placement>> acl_placement_choices();

} // namespace netcalc
