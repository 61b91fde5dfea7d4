#include "forms/line_control.h"

#include "forms/layout_units.h"

#include <QPainter>
#include <algorithm>

namespace netcalc {

LineControl::LineControl(QWidget* container) : QWidget(container)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

bool LineControl::set_end_points(const QLineF& twips)
{
    const auto x1 = twips_to_pixels(twips.x1());
    const auto y1 = twips_to_pixels(twips.y1());
    const auto x2 = twips_to_pixels(twips.x2());
    const auto y2 = twips_to_pixels(twips.y2());
    if (!x1 || !y1 || !x2 || !y2)
        return false;
    // One pixel of room on every side for the pen.
    const QRect box(QPoint(std::min(*x1, *x2) - 1, std::min(*y1, *y2) - 1),
        QPoint(std::max(*x1, *x2) + 1, std::max(*y1, *y2) + 1));
    m_local = QLineF(QPointF(*x1 - box.left(), *y1 - box.top()), QPointF(*x2 - box.left(), *y2 - box.top()));
    if (geometry() != box)
        setGeometry(box);
    update();
    return true;
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawLine(m_local);
}

} // namespace netcalc
