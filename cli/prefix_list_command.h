#pragma once

#include "cli/subcommand.h"

namespace netcalc::cli {

// The row of the subcommand table for `prefix-list`: the routes (operands
// or the standard input, one a line) in, the fewest prefix-list lines that
// permit exactly them out; or a pasted list's decision for each route
// (--match), or a pasted list made as short as it can be (--shorten).
const Subcommand& prefix_list_command();

} // namespace netcalc::cli
