#pragma once

#include "calculators/sets/sets_job.h"
#include "core/sets/set_text.h"
#include "forms/control_spec.h"
#include "forms/window.h"

#include <span>

namespace netcalc {

// The window of address set operations and route-table diffs: name,
// caption, size, unload list.
WindowDesign sets_design();

// Its controls in layout order.
std::span<const ControlSpec> sets_controls();

// What its option groups and format box stand for, in the order shown:
// optJob(i) is the i-th job, optOperation(i) the i-th operation, the
// format box's items these formats' captions.
std::span<const Choice<SetsJob>> sets_job_choices();
std::span<const Choice<sets::Operation>> sets_operation_choices();
std::span<const Choice<sets::Format>> sets_format_choices();

} // namespace netcalc
