#pragma once

#include "bench/figure.h"

#include <vector>

namespace netcalc::bench {

// Start-up to the first paint of the launcher, and the peak memory by then,
// against a bare Qt window with one Chinese label; then what each thing
// the program loads at start (its style, its fonts, Qt's translations)
// costs when added to that bare window alone. Every probe runs as a fresh
// process on the current platform, each in `pairs` pairs with the bare
// window, the two in alternating order; the median of the pairs' ratios
// counts, with their quartiles. Runs before the driver has a QApplication
// of its own.
std::vector<Figure> startup_figures(int pairs);

} // namespace netcalc::bench
