#include "forms/simple_controls.h"

#include "forms/focus_mark.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <algorithm>
#include <utility>

namespace netcalc {

Frame::Frame(QWidget* container, QString caption) : QFrame(container)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    set_caption(std::move(caption));
}

void Frame::set_caption(QString caption)
{
    m_caption = std::move(caption);
    if (accessibleName().isEmpty() || accessibleName() == m_caption)
        setAccessibleName(m_caption);
    place_box();
    update();
}

void Frame::place_box()
{
    setFrameRect(m_caption.isEmpty() ? QRect() : rect().adjusted(0, fontMetrics().height() / 2, 0, 0));
}

void Frame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    place_box();
}

void Frame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        place_box();
}

void Frame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    // The caption starts a character in from the left edge, over a gap in
    // the top edge as wide as itself and a blank on each side.
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int blank = metrics.horizontalAdvance(u' ') / 2 + 1;
    const int left = metrics.averageCharWidth();
    const QString shown = metrics.elidedText(m_caption, Qt::ElideRight, std::max(width() - 2 * left - 2 * blank, 0));
    const QRect text(left + blank, 0, metrics.horizontalAdvance(shown), metrics.height());
    painter.fillRect(text.adjusted(-blank, 0, blank, 0), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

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

void CommandButton::paintEvent(QPaintEvent*)
{
    paint_button();
    // Styles ring a focused button in their highlight colour, which on a
    // dark scheme stands out from the button by less than 3:1; the
    // classic dotted mark in the caption's colour always does.
    if (hasFocus()) {
        QPainter painter(this);
        paint_focus_mark(painter, rect().adjusted(1, 1, -1, -1), palette().color(QPalette::ButtonText));
    }
}

void CommandButton::paint_button()
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int line = option.fontMetrics.height();
    if (room.height() >= line) {
        QStylePainter(this).drawControl(QStyle::CE_PushButton, option);
        return;
    }
    // The designed buttons are a line of text and a few pixels high; styles
    // with generous padding (Adwaita, the high-contrast ones) would draw
    // the caption in a slot shorter than the font and cut off its top. The
    // same steps as the style's own push button, with the caption's slot
    // a whole line high in the middle of the button.
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    QStyleOptionButton caption = option;
    caption.rect = QRect(room.left(), (height() - line) / 2, room.width(), line);
    painter.drawControl(QStyle::CE_PushButtonLabel, caption);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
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

} // namespace netcalc
