#pragma once

#include "bench/figure.h"

#include <filesystem>
#include <vector>

namespace netcalc::bench {

// The ipv6 subcommand's figures: one call against one `subnet` call, whole
// processes, medians of `calls` runs taken in turns; a batch of `lines`
// `ipv6 --json` lines against the same lines through Python's ipaddress
// in one process (bench/ipv6_figures.py); and, in this process, a page of
// 20 subnets of ::/0 split into /128s at the last K against the same at
// K = 0, which shows that no subnet before K is enumerated. `program` is
// the ipv4-toolkit executable; a missing peer leaves its figure without a
// value, saying why.
std::vector<Figure> ipv6_figures(const std::filesystem::path& program, int calls, int lines);

} // namespace netcalc::bench
