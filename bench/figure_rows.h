#pragma once

#include "bench/figure.h"

#include <string>
#include <string_view>
#include <vector>

namespace netcalc::bench {

// How a benchmark child process hands its figures to the driver: one line
// per figure, "NAME<TAB>NANOSECONDS" when measured and
// "NAME<TAB>missing<TAB>REASON" when not; a figure measured against a
// floor with a ratio for its goal adds "<TAB>FLOOR<TAB>RATIO". Only time
// figures travel this way, with no other goal; tabs and line breaks inside
// a name or a reason become spaces.
std::string figure_rows(const std::vector<Figure>& figures);

// The figures of those lines, in their order. A line in neither form is
// left out, so stray output of the child cannot make up a figure.
std::vector<Figure> parse_figure_rows(std::string_view rows);

} // namespace netcalc::bench
