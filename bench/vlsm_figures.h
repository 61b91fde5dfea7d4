#pragma once

#include "bench/figure.h"

#include <vector>

namespace netcalc::bench {

// The VLSM planner: 10,000 requirements planned in 10.0.0.0/8, read from
// text and planned, and 100,000 planned into the results table, each
// against a plain std::sort of the same requirement list in the same run.
std::vector<Figure> vlsm_figures(int runs);

} // namespace netcalc::bench
