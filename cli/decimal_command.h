#pragma once

#include "cli/subcommand.h"

namespace netcalc::cli {

// The row of the subcommand table for `decimal`.
const Subcommand& decimal_command();

} // namespace netcalc::cli
