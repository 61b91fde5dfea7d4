#include "forms/multi_line_text_box.h"

#include "forms/focus_mark.h"

#include <QPainter>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace ipv4 {

MultiLineTextBox::MultiLineTextBox(QWidget* container) : QPlainTextEdit(container)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    document()->setDocumentMargin(1);
}

QString MultiLineTextBox::text() const
{
    QString plain = toPlainText();
    plain.replace(u'\n', u"\r\n"_s);
    return plain;
}

void MultiLineTextBox::setText(const QString& text)
{
    if (text == this->text())
        return;
    QString plain = text;
    plain.replace(u"\r\n"_s, u"\n"_s);
    plain.replace(u'\r', u'\n');
    setPlainText(plain);
}

void MultiLineTextBox::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    if (hasFocus() && isReadOnly()) {
        QPainter painter(viewport());
        paint_focus_mark(painter, viewport()->rect(), palette().color(QPalette::Text));
    }
}

// The mark is painted on the viewport, which a change of focus alone does
// not repaint.
void MultiLineTextBox::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    viewport()->update();
}

void MultiLineTextBox::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
}

} // namespace ipv4

namespace ipv4 {

bool MultiLineTextBox::event(QEvent* event)
{
    // Moved to a screen of another scale factor.
    if (event->type() == QEvent::ScreenChangeInternal)
        keep_viewport_off_frame();
    return QPlainTextEdit::event(event);
}

void MultiLineTextBox::showEvent(QShowEvent* event)
{
    keep_viewport_off_frame();
    QPlainTextEdit::showEvent(event);
}

void MultiLineTextBox::resizeEvent(QResizeEvent* event)
{
    keep_viewport_off_frame();
    QPlainTextEdit::resizeEvent(event);
}

void MultiLineTextBox::keep_viewport_off_frame()
{
    // At a fractional scale factor a one-pixel frame line lands on a
    // fraction of a device pixel, and the styles draw it on the device
    // row that starts inside the box's last logical pixel row; the
    // viewport's background, rounded outwards to whole device pixels,
    // then covers that row, and the box loses its bottom and right
    // borders. A logical pixel less of viewport at those two sides
    // leaves the frame's row to the frame.
    const qreal ratio = devicePixelRatioF();
    const int gap = frameShape() != QFrame::NoFrame && ratio != std::floor(ratio) ? 1 : 0;
    if (viewportMargins() != QMargins(0, 0, gap, gap))
        setViewportMargins(0, 0, gap, gap);
}

} // namespace ipv4
