#pragma once

#include "bench/figure.h"

#include <vector>

namespace ipv4::bench {

// One keystroke in the first host octet box of `subnetter`, through the
// box's whole Change chain and the repaint it causes: median and 99th
// percentile. The state cycles between 19 (class A) and 192 (class C), so
// every other key changes the class and with it the mask length. The floor
// is the same keys in a bare QLineEdit.
std::vector<Figure> keystroke_figures(int keystrokes);

} // namespace ipv4::bench
