#include "forms/text_box.h"

#include "forms/virtual_key.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>

namespace ipv4 {
namespace {

// The character code a key types, 0 when it types none. Backspace and
// Enter count as typed characters (8 and 13), as they do on Windows.
char16_t typed_character(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    switch (event.key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Delete:
        return 0;
    default:
        break;
    }
    const QString text = event.text();
    return text.isEmpty() ? char16_t(0) : text.front().unicode();
}

} // namespace

TextBox::TextBox(QWidget* container) : QLineEdit(container) { }

void TextBox::select_range(int start, int length)
{
    const int size = int(text().size());
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    setSelection(start, length);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    char16_t key = typed_character(*event);
    if (key != 0 && m_key_filter) {
        m_key_filter(key);
        if (key == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    // A held key repeats its press, not its release.
    if (event->isAutoRepeat())
        return;
    emit keyUp(virtual_key_code(*event), event->modifiers());
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Text composed with an input method is typed too: it passes the same
    // filter, character by character.
    if (!m_key_filter || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QString kept;
    for (const QChar c : event->commitString()) {
        char16_t key = c.unicode();
        m_key_filter(key);
        if (key != 0)
            kept.append(QChar(key));
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // The window coming back from another program, or a closed context
    // menu, gives the focus back to the box that had it: no move of the
    // focus, so the text and the selection stay as the user left them. The
    // window's first activation is its opening, which does count.
    const Qt::FocusReason reason = event->reason();
    const bool given_back = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    if (!given_back || !m_had_focus)
        emit gotFocus();
    m_had_focus = true;
}

} // namespace ipv4
