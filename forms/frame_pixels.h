#pragma once

#include <QMargins>

class QFrame;

namespace netcalc {

// At a fractional scale factor a one-pixel frame line lands on a fraction
// of a device pixel, and the styles draw it on the device row that starts
// inside the box's last logical pixel row; the viewport's background,
// rounded outwards to whole device pixels, then covers that row, and the
// box loses its bottom and right borders. The viewport margins that keep a
// scroll area's viewport a logical pixel off those two sides at such a
// scale (and flush at a whole one), so the frame's row stays the frame's;
// the area sets them whenever it is shown, resized or moved to another
// screen.
QMargins viewport_margins_off_frame(const QFrame& area);

} // namespace netcalc
