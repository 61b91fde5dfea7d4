#pragma once

#include "cli/subcommand.h"

namespace netcalc::cli {

// "vlsm POOL REQUIREMENT…": the VLSM planner's plan as text, --json or --csv.
const Subcommand& vlsm_command();

} // namespace netcalc::cli
