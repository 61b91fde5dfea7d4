#include "forms/text_box.h"

#include "forms/contrast.h"
#include "forms/focus_mark.h"
#include "forms/virtual_key.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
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

void TextBox::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    keep_classic_text_room();
}

void TextBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    // The box's edge must show against the window around it: where its
    // background alone does not, its border does, at 3:1 whatever the
    // scheme (a black high-contrast one leaves the style's border black).
    if (hasFrame() && parentWidget()) {
        const QPalette& outside = parentWidget()->palette();
        const QColor around = outside.color(QPalette::Window);
        if (contrast_ratio(palette().color(QPalette::Base), around) < visible_contrast)
            paint_box_border(painter, rect(), visible_against(around, outside.color(QPalette::WindowText)));
    }
    // An editable box shows its caret; a read-only one has none, and a
    // borderless one no frame for the style to light up.
    if (hasFocus() && isReadOnly())
        paint_focus_mark(painter, rect(), palette().color(QPalette::Text));
}

void TextBox::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        keep_classic_text_room();
}

void TextBox::keep_classic_text_room()
{
    // The classic edit control keeps a 2-pixel frame, or none without a
    // border; the text then starts at once. QLineEdit adds 2 pixels of its
    // own on each side, which a borderless box gives back, so an octet's
    // eight bit digits fit the designed 65 pixels. Styles with generous
    // padding (Adwaita, the high-contrast ones) would hide digits and cut
    // the text's height; their frames are still drawn, only the text gets
    // the room the design gave it.
    const int frame = hasFrame() ? 2 : 0;
    const int horizontal = hasFrame() ? frame : -1;
    const QRect wanted = rect().adjusted(horizontal, frame, -horizontal, -frame);
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins(std::min(0, wanted.left() - contents.left()),
        std::min(0, wanted.top() - contents.top()), std::min(0, contents.right() - wanted.right()),
        std::min(0, contents.bottom() - wanted.bottom()));
    if (margins != textMargins())
        setTextMargins(margins);
}

void TextBox::select_range(int start, int length)
{
    const int size = int(text().size());
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    setSelection(start, length);
}

bool TextBox::filtered_paste(QClipboard::Mode mode)
{
    return m_paste_filter && !isReadOnly() && m_paste_filter(QGuiApplication::clipboard()->text(mode));
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && filtered_paste(QClipboard::Clipboard)) {
        event->accept();
        return;
    }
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

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's paste goes through the filter first. Qt's menu names its
    // commands in Qt's own words, translated as the menu is.
    const QString paste_text = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (!action->text().startsWith(paste_text))
            continue;
        action->disconnect(this);
        connect(action, &QAction::triggered, this, [this] {
            if (!filtered_paste(QClipboard::Clipboard))
                paste();
        });
    }
    menu->popup(event->globalPos());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the X11 selection.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()
        && filtered_paste(QClipboard::Selection)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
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
