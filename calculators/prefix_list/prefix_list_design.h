#pragma once

#include "calculators/prefix_list/prefix_list_job.h"
#include "core/device/vendor.h"
#include "forms/control_spec.h"
#include "forms/window.h"

#include <span>

namespace netcalc {

// The prefix-list window: its window and its design table.
WindowDesign prefix_list_design();
std::span<const ControlSpec> prefix_list_controls();

// What its option group and syntax box stand for, in the order shown:
// optJob(i) is the i-th job, and the syntax box's items are these
// choices' captions.
std::span<const Choice<PrefixListJob>> prefix_list_job_choices();
std::span<const Choice<device::Dialect>> prefix_list_syntax_choices();

} // namespace netcalc
