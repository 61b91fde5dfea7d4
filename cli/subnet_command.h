#pragma once

#include "cli/subcommand.h"

namespace netcalc::cli {

// The row of the subcommand table for `subnet`.
const Subcommand& subnet_command();

} // namespace netcalc::cli
