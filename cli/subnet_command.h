#pragma once

#include "cli/subcommand.h"

namespace ipv4::cli {

// The row of the subcommand table for `subnet`.
const Subcommand& subnet_command();

} // namespace ipv4::cli
