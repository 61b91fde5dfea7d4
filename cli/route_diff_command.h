#pragma once

#include "cli/subcommand.h"

namespace netcalc::cli {

// route-diff BEFORE AFTER: two pasted routing tables (files, or "-" for the
// standard input), the routes added, removed and changed, and the blocks of
// addresses whose longest-match next hops moved or were lost.
const Subcommand& route_diff_command();

} // namespace netcalc::cli
