#pragma once

#include "bench/figure.h"

#include <vector>

namespace netcalc::bench {

// What the calculators of long lists lean on, each beside a floor from the
// same run:
//  - a table of 100,000 rows and nine columns: a model reset with the
//    repaint that follows, against a plain QTableView on the same model
//    (goal ≤ 1.3×); copying every row as text, against a bare loop reading
//    the same cells (goal ≤ 1.3×);
//  - a paste of a million lines into a multi-line box, which holds it
//    (goal below 100 ms), its floor the paste into a plain QPlainTextEdit
//    that lays every line out (measured once: it takes seconds).
// Medians of `runs`.
std::vector<Figure> long_list_figures(int runs);

} // namespace netcalc::bench
