#pragma once

#include "bench/figure.h"

#include <vector>

namespace ipv4::bench {

// Start-up to the first paint of the launcher, and the peak memory by then,
// against a bare Qt window with one Chinese label: both probes run as fresh
// processes on the current platform, alternately, and the medians count.
// Runs before the driver has a QApplication of its own.
std::vector<Figure> startup_figures(int runs);

} // namespace ipv4::bench
