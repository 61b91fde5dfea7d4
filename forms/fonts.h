#pragma once

#include <QFont>
#include <QStringView>

namespace netcalc {

// The font for one of the design's typefaces ("Tahoma", "MS Sans Serif",
// "Arial", "Courier New", "Courier"). Where the typeface itself is missing
// the font falls back to an installed family of the same role, sans-serif
// or monospace, and then to a Simplified Chinese family for the captions.
QFont design_font(QStringView design_family, double points, bool bold = false);

// The default font of every window.
QFont window_default_font();

} // namespace netcalc
