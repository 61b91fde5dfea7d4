#include "forms/frame_pixels.h"

#include <QFrame>
#include <cmath>

namespace netcalc {

QMargins viewport_margins_off_frame(const QFrame& area)
{
    const qreal ratio = area.devicePixelRatioF();
    const int gap = area.frameShape() != QFrame::NoFrame && ratio != std::floor(ratio) ? 1 : 0;
    return {0, 0, gap, gap};
}

} // namespace netcalc
