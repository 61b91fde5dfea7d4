#pragma once

#include "cli/subcommand.h"

namespace netcalc::cli {

class Streams;

// Runs a subcommand over the standard input, one input a line, and gives
// the exit status: 0 when every line was computed, 1 when some were bad
// (each named on `err` by its line number; the others still printed).
// Empty lines are skipped. Lines go through in blocks of bounded size,
// each block's lines computed by several threads into buffers of their
// own and written in order, so memory stays constant for any number of
// lines and the output is as if one thread had computed them.
// Stops early when the output can no longer be written.
int run_batch(const Subcommand& command, Compute compute, const Settings& settings, Streams& streams);

} // namespace netcalc::cli
