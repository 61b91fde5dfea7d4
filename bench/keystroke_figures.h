#pragma once

#include "bench/figure.h"

#include <vector>

namespace netcalc::bench {

// One keystroke in the first host octet box of `subnetter`, through the
// box's whole Change chain and the repaint it causes: median and 99th
// percentile. The state cycles between 19 (class A) and 192 (class C), so
// every other key changes the class and with it the mask length and every
// result. The floor is a window of plain Qt widgets of the same classes,
// fonts and geometry (see PlainWindow): the same key in its box, then the
// same texts and values set into the widgets the keystroke changed in the
// real window, and the repaint. The two windows take turns of ten keys,
// so a change of load falls on both.
std::vector<Figure> keystroke_figures(int keystrokes);

} // namespace netcalc::bench
