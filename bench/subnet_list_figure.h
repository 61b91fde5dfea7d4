#pragma once

#include "bench/figure.h"

namespace netcalc::bench {

// The 20-subnet list command of `subnetter` ("显示下 20 个子网") end to end:
// its forty steps with their repaints and both files, in a temporary
// current directory, with a shell that starts nothing. Median of `runs`.
// The floor is as many forced repaints of a plain window of the same
// controls (see PlainWindow) as the command causes in the real one, the
// two taking turns run by run.
Figure subnet_list_figure(int runs);

} // namespace netcalc::bench
