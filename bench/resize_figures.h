#pragma once

#include "bench/figure.h"

#include <QString>
#include <vector>

namespace netcalc::bench {

// One resize of each window, with the rescale of every control and the
// repaint, against a floor window of plain Qt widgets that takes the same
// geometry and fonts from a bare loop. Both alternate between the design
// size and half as large again. A window not registered yet is reported
// missing.
std::vector<Figure> resize_figures(const std::vector<QString>& window_names, int resizes);

} // namespace netcalc::bench
