#include "forms/focus_mark.h"

#include <QColor>
#include <QPainter>
#include <QPen>

namespace netcalc {

void paint_box_border(QPainter& painter, QRect area, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.restore();
}

void paint_focus_mark(QPainter& painter, QRect area, const QColor& colour)
{
    if (area.width() < 3 || area.height() < 3)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(colour, 0, Qt::DotLine); // cosmetic: one device pixel at any scale
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(1, 1, -2, -2));
    painter.restore();
}

} // namespace netcalc
