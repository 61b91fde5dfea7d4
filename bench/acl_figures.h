#pragma once

#include "bench/figure.h"

#include <vector>

namespace netcalc::bench {

// The ACL generator on fixed random sets: each mode's time, the line counts
// in the figure's name beside the contiguous count.
std::vector<Figure> acl_figures();

} // namespace netcalc::bench
