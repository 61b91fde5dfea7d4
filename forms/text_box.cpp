#include "forms/text_box.h"

#include "forms/contrast.h"
#include "forms/focus_mark.h"
#include "forms/virtual_key.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace netcalc {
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

// An input method that commits a full stop has taken the full-stop key's
// press and raised its KeyUp; the release it may pass on afterwards, to
// whichever box then has the focus, is not raised a second time. Other text
// may be committed before that release comes (ibus commits the composition
// it showed as the focus moves on). Any key press that reaches a box ends
// the wait, since its own release follows, and so does a new composition.
bool committed_full_stop_release = false;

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

QString TextBox::folded(const QString& text) const
{
    if (!m_folding)
        return text;
    QString result = text;
    for (QChar& c : result)
        c = m_folding(c);
    return result;
}

bool TextBox::filtered_paste(QClipboard::Mode mode)
{
    if (isReadOnly())
        return false;
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    const QString shown = folded(pasted);
    if (m_paste_filter && m_paste_filter(shown))
        return true;
    if (shown == pasted)
        return false;
    insert(shown);
    return true;
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    committed_full_stop_release = false;
    if (event->matches(QKeySequence::Paste) && filtered_paste(QClipboard::Clipboard)) {
        event->accept();
        return;
    }
    const char16_t typed = typed_character(*event);
    if (typed != 0 && m_composing) {
        // A key the composing input method passes on would type beside
        // its composition, or move the focus away from it.
        event->accept();
        return;
    }
    if (typed != 0 && m_folding && event->text().size() == 1 && m_folding(QChar(typed)) != QChar(typed)) {
        // A character no key of the keyboard types (a full-width digit or
        // full stop) comes from an on-screen keyboard, a remote desktop or
        // a tool such as xdotool, as a key press of that text: typed as an
        // input method's commit of it, so it moves on as a commit does.
        type_committed(event->text(), 0, 0);
        event->accept();
        return;
    }
    char16_t key = typed;
    if (key != 0 && m_folding)
        key = m_folding(QChar(key)).unicode();
    if (key != 0 && m_key_filter)
        m_key_filter(key);
    if (typed != 0 && key == 0) {
        event->accept();
        return;
    }
    if (key == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
        event->nativeVirtualKey(), event->nativeModifiers(), QString(QChar(key)), event->isAutoRepeat(),
        event->count());
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void TextBox::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    // A held key repeats its press, not its release; and a composing input
    // method keeps the keys it used.
    if (event->isAutoRepeat() || m_composing)
        return;
    const int code = virtual_key_code(*event);
    if (code == vk_oem_period && committed_full_stop_release) {
        committed_full_stop_release = false;
        return;
    }
    emit keyUp(code, event->modifiers());
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Qt asks no input method into a read-only box; one that comes anyway
    // changes nothing.
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        composing(!event->preeditString().isEmpty());
        return;
    }
    event->accept();
    // The text is typed into this box, and where a character has moved the
    // focus to another box, on into that one: the focus moves the way the
    // same characters typed on the keyboard would move it.
    const QWidget* focus_before = QApplication::focusWidget();
    TextBox* box = this;
    QString rest = event->commitString();
    int replaced_start = event->replacementStart();
    int replaced_length = event->replacementLength();
    while (!rest.isEmpty()) {
        rest = box->type_committed(rest, replaced_start, replaced_length);
        replaced_start = replaced_length = 0;
        auto* next = qobject_cast<TextBox*>(QApplication::focusWidget());
        if (!next || next == box)
            break;
        box = next;
    }
    // Where the text moved the focus, the composition follows it.
    TextBox* composing_box = this;
    if (QApplication::focusWidget() != focus_before) {
        if (auto* focused = qobject_cast<TextBox*>(QApplication::focusWidget()))
            composing_box = focused;
    }
    composing_box->show_preedit(event->preeditString(), event->attributes());
}

QString TextBox::type_committed(const QString& text, int replaced_start, int replaced_length)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QWidget* focus = QApplication::focusWidget();
        const QChar c = m_folding ? m_folding(text[i]) : text[i];
        // Control characters are no text: none types anything.
        char16_t key = c.isPrint() || c.isSurrogate() ? c.unicode() : char16_t(0);
        if (key != 0 && m_key_filter)
            m_key_filter(key);
        // The first character's commit also ends the composition it comes
        // from, even when the filter keeps the character out.
        if (key != 0 || i == 0) {
            QInputMethodEvent typed;
            typed.setCommitString(key != 0 ? QString(QChar(key)) : QString(), replaced_start, replaced_length);
            QLineEdit::inputMethodEvent(&typed);
            replaced_start = replaced_length = 0;
            m_composing = false;
        }
        if (c == u'.') {
            committed_full_stop_release = true;
            emit keyUp(vk_oem_period, Qt::NoModifier);
        }
        if (QApplication::focusWidget() != focus)
            return text.mid(i + 1);
    }
    return {};
}

void TextBox::show_preedit(const QString& preedit, const QList<QInputMethodEvent::Attribute>& attributes)
{
    if (preedit.isEmpty() && attributes.isEmpty() && !m_composing)
        return;
    QInputMethodEvent shown(preedit, attributes);
    QLineEdit::inputMethodEvent(&shown);
    composing(!preedit.isEmpty());
}

void TextBox::composing(bool composing)
{
    m_composing = composing;
    if (composing)
        committed_full_stop_release = false;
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

void TextBox::dropEvent(QDropEvent* event)
{
    const QMimeData* dropped = event->mimeData();
    const QString text = dropped && dropped->hasText() ? dropped->text() : QString();
    const QString shown = folded(text);
    if (shown == text) {
        QLineEdit::dropEvent(event);
        return;
    }
    // Dropped text goes in folded, as pasted text does.
    QMimeData folded_text;
    folded_text.setText(shown);
    QDropEvent folded_drop(event->position(), event->possibleActions(), &folded_text, event->buttons(),
        event->modifiers(), event->type());
    folded_drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&folded_drop);
    event->setDropAction(folded_drop.dropAction());
    event->setAccepted(folded_drop.isAccepted());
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

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Qt has the input method finish its composition when the focus leaves.
    m_composing = false;
}

} // namespace netcalc
