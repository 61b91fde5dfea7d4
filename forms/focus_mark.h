#pragma once

#include <QRect>

class QColor;
class QPainter;

namespace netcalc {

// Draws the sign of the keyboard focus on a control that would show none of
// its own (no caret, no frame the style lights up): a dotted rectangle just
// inside `area`, as the classic desktop marks a focused control. `colour`
// is the one the control paints its text or glyphs with, so the mark
// contrasts with the control's own background in every colour scheme.
void paint_focus_mark(QPainter& painter, QRect area, const QColor& colour);

// Draws a box's one-pixel border just inside `area` in `colour`, over the
// style's own where that fades into the window: Fusion darkens the window
// colour for it, which leaves no border at all on a black window.
void paint_box_border(QPainter& painter, QRect area, const QColor& colour);

} // namespace netcalc
