#pragma once

#include "cli/subcommand.h"

namespace ipv4::cli {

// "vlsm POOL REQUIREMENT…": the VLSM planner's plan as text, --json or --csv.
const Subcommand& vlsm_command();

} // namespace ipv4::cli
