#pragma once

#include <QLineEdit>
#include <functional>

namespace ipv4 {

// A single-line text box. Besides Qt's textChanged (the Change event, raised
// synchronously whenever the text becomes different, typed or set by code)
// it offers the events the calculators handle:
//  - KeyPress: a typed character, which the key filter may discard by
//    setting it to 0. Only typed characters count: Ctrl and Alt combinations
//    (copy, paste, select all) and keys that type nothing never reach it.
//  - KeyUp (keyUp): the Windows virtual-key code of a released key with the
//    modifiers, keypad included.
//  - GotFocus (gotFocus): after the focus has moved into the box inside the
//    program (Tab, a click, code, the window's opening); not when the
//    window's re-activation or a closed menu gives the focus back.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    // Sees every typed character before the box does; one per box, since
    // its verdict decides what the box takes.
    using KeyFilter = std::function<void(char16_t& key)>;

    explicit TextBox(QWidget* container);

    void set_key_filter(KeyFilter filter) { m_key_filter = std::move(filter); }

    // Selects `length` characters from `start`, clipped to the text.
    void select_range(int start, int length);

signals:
    void keyUp(int key_code, Qt::KeyboardModifiers modifiers);
    void gotFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    KeyFilter m_key_filter;
    bool m_had_focus = false;
};

} // namespace ipv4
