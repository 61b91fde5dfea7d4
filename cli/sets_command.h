#pragma once

#include "cli/subcommand.h"

namespace netcalc::cli {

// sets A OP B (OP or, and, minus, xor) and sets --not A: set operations on
// two lists of address items of both families (files, or "-" for the
// standard input), each family on its own, written as the fewest blocks in
// one of several formats, or as JSON with ranges, counts and the lines of A
// that overlap lines of B.
const Subcommand& sets_command();

} // namespace netcalc::cli
