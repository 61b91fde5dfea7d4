#pragma once

#include "cli/subcommand.h"

namespace netcalc::cli {

// The row of the subcommand table for `acl`: every operand (or every line
// of the standard input) one line of one set, the access list for it out.
const Subcommand& acl_command();

} // namespace netcalc::cli
