#pragma once

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <functional>

namespace netcalc {

// A single-line text box. Besides Qt's textChanged (the Change event, raised
// synchronously whenever the text becomes different, typed or set by code)
// it offers the events the calculators handle:
//  - KeyPress: a typed character, which the key filter may discard by
//    setting it to 0 or replace by another character, which the box then
//    takes. Only typed characters count: Ctrl and Alt combinations
//    (copy, paste, select all) and keys that type nothing never reach it.
//  - KeyUp (keyUp): the Windows virtual-key code of a released key with the
//    modifiers, keypad included.
//  - GotFocus (gotFocus): after the focus has moved into the box inside the
//    program (Tab, a click, code, the window's opening); not when the
//    window's re-activation or a closed menu gives the focus back.
// Text an input method commits is typed too, and so is a key press whose
// text the folding changes (a full-width character, which only on-screen
// keyboards, remote desktops and tools such as xdotool deliver as a key):
// character by character it passes the folding and the key filter, a
// committed full stop stands for the full-stop key (its KeyUp is raised),
// and where a character moves the focus the rest of the text goes on to
// the box that then has it. While an
// input method composes in the box (a preedit is shown), the keys belong to
// it: they reach neither the key filter nor KeyUp.
// A paste filter may take pasted text in place of the box.
// A read-only box, which shows no caret, marks the focus with a dotted
// rectangle.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    // Sees every typed character before the box does; one per box, since
    // its verdict decides what the box takes.
    using KeyFilter = std::function<void(char16_t& key)>;

    explicit TextBox(QWidget* container);

    void set_key_filter(KeyFilter filter) { m_key_filter = std::move(filter); }

    // Maps every character the user puts into the box, typed, committed by
    // an input method, pasted or dropped, before the key filter, the paste filter or
    // the box sees it; so the box shows the character it maps to.
    using CharacterFolding = QChar (*)(QChar);

    void set_input_folding(CharacterFolding folding) { m_folding = folding; }

    // Sees the text of every paste into the box (Ctrl+V, Shift+Insert, the
    // context menu's paste, the middle mouse button) before the box does.
    // True when it has taken the text: the box then leaves it alone;
    // otherwise the box pastes it as usual. One per box, as its verdict
    // decides what the box takes.
    using PasteFilter = std::function<bool(const QString& text)>;

    void set_paste_filter(PasteFilter filter) { m_paste_filter = std::move(filter); }

    // Selects `length` characters from `start`, clipped to the text.
    void select_range(int start, int length);

signals:
    void keyUp(int key_code, Qt::KeyboardModifiers modifiers);
    void gotFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Takes back from the style any padding beyond the classic edit
    // control's, whose geometry the designs assume.
    void keep_classic_text_room();
    // Whether the paste of that clipboard was taken here: by the paste
    // filter, or pasted folded where the folding changed it. Otherwise the
    // box pastes as usual.
    bool filtered_paste(QClipboard::Mode mode);
    QString folded(const QString& text) const;
    // Types `text` as an input method's commit, the first character
    // replacing `replaced_length` characters from `replaced_start`; stops
    // after a character that moved the focus out of the box and gives the
    // rest.
    QString type_committed(const QString& text, int replaced_start, int replaced_length);
    // Shows an input method's composition, or ends it when `preedit` is
    // empty.
    void show_preedit(const QString& preedit, const QList<QInputMethodEvent::Attribute>& attributes);
    // Notes whether an input method is composing in the box.
    void composing(bool composing);

    KeyFilter m_key_filter;
    PasteFilter m_paste_filter;
    CharacterFolding m_folding = nullptr;
    bool m_had_focus = false;
    bool m_composing = false;
};

} // namespace netcalc
