#pragma once

#include "cli/subcommand.h"

namespace netcalc::cli {

// The row of the subcommand table for `ipv6`.
const Subcommand& ipv6_command();

} // namespace netcalc::cli
