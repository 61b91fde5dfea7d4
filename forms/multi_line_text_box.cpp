#include "forms/multi_line_text_box.h"

#include "forms/frame_pixels.h"

#include "forms/focus_mark.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPainter>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

QString to_plain(QString text)
{
    if (text.contains(u'\r')) {
        text.replace(u"\r\n"_s, u"\n"_s);
        text.replace(u'\r', u'\n');
    }
    return text;
}

qsizetype line_count(const QString& plain) { return plain.count(u'\n') + 1; }

} // namespace

MultiLineTextBox::MultiLineTextBox(QWidget* container) : QPlainTextEdit(container)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    document()->setDocumentMargin(1);
}

QString MultiLineTextBox::text() const
{
    // Built in one piece: QString::replace grows a held million lines by
    // steps, ten times slower.
    const QString plain = plain_text();
    const qsizetype breaks = plain.count(u'\n');
    if (breaks == 0)
        return plain;
    QString crlf;
    crlf.reserve(plain.size() + breaks);
    qsizetype from = 0;
    for (qsizetype at = plain.indexOf(u'\n'); at >= 0; at = plain.indexOf(u'\n', from)) {
        crlf += QStringView(plain).sliced(from, at - from);
        crlf += u"\r\n";
        from = at + 1;
    }
    crlf += QStringView(plain).sliced(from);
    return crlf;
}

QString MultiLineTextBox::plain_text() const { return m_holding ? m_held : toPlainText(); }

void MultiLineTextBox::setText(const QString& text)
{
    QString plain = to_plain(text);
    if (plain == plain_text())
        return;
    show_plain(std::move(plain));
}

void MultiLineTextBox::set_held_text_lines(int lines, int shown_lines)
{
    m_held_lines = std::max(lines, 1);
    m_shown_lines = std::clamp(shown_lines, 1, m_held_lines);
}

void MultiLineTextBox::show_plain(QString plain)
{
    const qsizetype lines = line_count(plain);
    if (lines <= m_held_lines) {
        leave_held_text();
        setPlainText(plain);
        return;
    }
    if (!m_holding) {
        m_read_only_before = isReadOnly();
        m_holding = true;
    }
    m_held = std::move(plain);
    qsizetype end = -1;
    for (int i = 0; i < m_shown_lines; ++i)
        end = m_held.indexOf(u'\n', end + 1);
    const QLocale locale;
    const QString note = u"……（共 %1 行，只显示前 %2 行；按 Delete 键清除）"_s.arg(
        locale.toString(lines), locale.toString(m_shown_lines));
    setReadOnly(true);
    setPlainText(QStringView(m_held).left(end) + u'\n' + note);
}

void MultiLineTextBox::leave_held_text()
{
    if (!m_holding)
        return;
    m_holding = false;
    m_held.clear();
    setReadOnly(m_read_only_before);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString pasted = to_plain(source->text());
    if (document()->blockCount() + line_count(pasted) <= m_held_lines) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Too long for the editor: the text as the paste makes it is held.
    const QString shown = toPlainText();
    const QTextCursor cursor = textCursor();
    show_plain(shown.left(cursor.selectionStart()) + pasted + shown.mid(cursor.selectionEnd()));
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* event)
{
    if (m_holding) {
        const bool editable = !m_read_only_before;
        if (event->matches(QKeySequence::Copy)) {
            copy_held_text();
            event->accept();
            return;
        }
        if (editable && event->matches(QKeySequence::Paste)) {
            paste_over_held_text();
            event->accept();
            return;
        }
        if (editable && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)) {
            clear_held_text();
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_holding) {
        QPlainTextEdit::contextMenuEvent(event);
        return;
    }
    // The editor's own menu would copy and select the lines shown only.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(u"复制全部"_s, this, &MultiLineTextBox::copy_held_text);
    if (!m_read_only_before) {
        menu->addAction(u"粘贴"_s, this, &MultiLineTextBox::paste_over_held_text);
        menu->addAction(u"清除"_s, this, &MultiLineTextBox::clear_held_text);
    }
    menu->popup(event->globalPos());
}

void MultiLineTextBox::copy_held_text() { QApplication::clipboard()->setText(text()); }

void MultiLineTextBox::paste_over_held_text()
{
    if (const QMimeData* data = QApplication::clipboard()->mimeData(); data && data->hasText())
        show_plain(to_plain(data->text()));
}

void MultiLineTextBox::clear_held_text()
{
    leave_held_text();
    clear();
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

} // namespace netcalc

namespace netcalc {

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
    if (const QMargins margins = viewport_margins_off_frame(*this); viewportMargins() != margins)
        setViewportMargins(margins);
}

} // namespace netcalc
