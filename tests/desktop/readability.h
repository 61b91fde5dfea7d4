#pragma once

#include "forms/control.h"

#include <QColor>
#include <QPalette>
#include <optional>
#include <utility>

namespace ipv4::test {

// A dark desktop scheme, as Fusion's dark palettes and Breeze Dark give
// it: light text on dark window, box and button colours.
QPalette dark_palette();

// The WCAG contrast ratio of two colours, from 1 (equal) to 21 (black on
// white).
double contrast_ratio(const QColor& a, const QColor& b);

// The text and background colours the control's widget paints its text
// with in the colour group, from the palette roles of its kind; none for a
// control that shows no text.
std::optional<std::pair<QColor, QColor>> text_colours(const Control& control, QPalette::ColorGroup group);

} // namespace ipv4::test
