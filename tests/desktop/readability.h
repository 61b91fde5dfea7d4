#pragma once

#include "forms/contrast.h"
#include "forms/control.h"

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace netcalc::test {

using netcalc::contrast_ratio;

// A dark desktop scheme, as Fusion's dark palettes and Breeze Dark give
// it: light text on dark window, box and button colours.
QPalette dark_palette();

// A high-contrast scheme as desktops offer it: white text on black, or,
// inverse, black text on white, every colour pure.
QPalette high_contrast_palette(bool inverse);

// Data rows "WINDOW, SCHEME" with the columns "window" and "palette": each
// of the windows (the subnet calculator, the wildcard checker and the
// decimal converter unless named) on the dark scheme and on the
// high-contrast scheme and its inverse.
void add_rows_for_every_calculator_and_scheme(const QStringList& windows = {});

// Lines of pixels of a control's image parallel to one of its sides, from
// the outermost inwards: `depth` lines, each the side's length less
// `corner` pixels at either end.
std::vector<std::vector<QColor>> lines_along_side(const QImage& image, int side, int depth, int corner);

// The text and background colours the control's widget paints its text
// with in the colour group, from the palette roles of its kind; none for a
// control that shows no text.
std::optional<std::pair<QColor, QColor>> text_colours(const Control& control, QPalette::ColorGroup group);

// How well drawn text stands out in an area of an image: the contrast
// against the area's commonest colour (its background) of the pixel that
// differs from it most (a fully inked pixel of a glyph's stem).
double drawn_text_contrast(const QImage& image, const QRect& area);

} // namespace netcalc::test
