#include "forms/simple_controls.h"

#include "forms/focus_mark.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionSlider>

namespace ipv4 {

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // Qt clicks on Enter only for default buttons, whose frame would change
    // how the buttons look; the main keyboard's Return and the keypad's
    // Enter click the focused one here, on the press as on Windows.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && others == Qt::NoModifier && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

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
