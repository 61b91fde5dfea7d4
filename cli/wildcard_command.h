#pragma once

#include "cli/subcommand.h"

namespace netcalc::cli {

// The row of the subcommand table for `wildcard`.
const Subcommand& wildcard_command();

} // namespace netcalc::cli
