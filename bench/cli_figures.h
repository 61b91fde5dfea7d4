#pragma once

#include "bench/figure.h"

#include <filesystem>
#include <vector>

namespace netcalc::bench {

// The command line against its peers, whole processes, medians of runs
// taken in turns: one subcommand call against ipcalc-ng on the same
// address and against a bare Qt Core program; a batch of `lines` subnet --json lines against the same lines
// through Python's ipaddress in one process, and against ipcalc-ng called
// once per line (timed on a sample of `sampled_calls` calls and scaled to
// the batch); and the batch's peak memory against a batch a tenth as long. `program` is the ipv4-toolkit executable; a missing peer
// leaves its figure without a value, saying why.
std::vector<Figure> cli_figures(const std::filesystem::path& program, int calls, int lines, int sampled_calls);

// The windows' start through the Qt Core executable and its module, to the
// launcher's first paint, against the bare Qt window (the same floor as
// the start-up figures) and against the windows linked into the
// executable, as the program started them before.
std::vector<Figure> split_startup_figures(int runs);

} // namespace netcalc::bench
