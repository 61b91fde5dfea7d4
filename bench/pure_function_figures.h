#pragma once

#include "bench/figure.h"

#include <vector>

namespace netcalc::bench {

// The calculators' pure computations, nanoseconds per call, through Google
// Benchmark (median of its repetitions). Runs in ipv4-bench-core, on the
// core alone.
std::vector<Figure> pure_function_figures();

} // namespace netcalc::bench
