#pragma once

#include "cli/subcommand.h"

namespace ipv4::cli {

// The row of the subcommand table for `decimal`.
const Subcommand& decimal_command();

} // namespace ipv4::cli
