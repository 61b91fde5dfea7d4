#pragma once

#include "cli/subcommand.h"

namespace ipv4::cli {

// The row of the subcommand table for `wildcard`.
const Subcommand& wildcard_command();

} // namespace ipv4::cli
