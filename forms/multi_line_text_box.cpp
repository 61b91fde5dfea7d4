#include "forms/multi_line_text_box.h"

#include "forms/focus_mark.h"

#include <QInputMethodEvent>
#include <QPainter>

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

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Qt asks no input method into a read-only box; one that comes anyway
    // changes nothing.
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

} // namespace ipv4
