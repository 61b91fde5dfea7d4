#pragma once

#include "bench/figure.h"

#include <vector>

namespace netcalc::bench {

// The pure computations' figures, measured by the ipv4-bench-core child
// beside the driver. A child that is missing, fails or reports nothing
// gives one figure that says why.
std::vector<Figure> core_figures();

} // namespace netcalc::bench
