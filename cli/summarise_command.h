#pragma once

#include "cli/subcommand.h"

namespace netcalc::cli {

// summarise (also summarize): the lines of the operands or of the standard
// input as one address set, summarised exactly, into one block, or into at
// most N blocks; with the device commands for the blocks on request.
const Subcommand& summarise_command();

} // namespace netcalc::cli
