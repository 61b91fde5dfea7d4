#include "forms/simple_controls.h"

#include "forms/focus_mark.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace ipv4 {

HorizontalScrollBar::HorizontalScrollBar(QWidget* container) : QScrollBar(Qt::Horizontal, container)
{
    setFocusPolicy(Qt::StrongFocus);
    setInvertedControls(false);
}

void HorizontalScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    // Styles draw no focus on a scroll bar; the mark goes on the thumb, the
    // part the arrow keys move.
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb
        = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    QPainter painter(this);
    paint_focus_mark(painter, thumb.adjusted(1, 1, -1, -1), palette().color(QPalette::ButtonText));
}

} // namespace ipv4
