#pragma once

#include "bench/figure.h"

#include <string>
#include <vector>

namespace netcalc::bench {

// The table every benchmark run ends with, one figure a row:
// figure | measured | floor | ratio | goal | met?
std::string figure_table(const std::vector<Figure>& figures);

} // namespace netcalc::bench
