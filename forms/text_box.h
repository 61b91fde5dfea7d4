#pragma once

#include <QLineEdit>
#include <functional>

namespace ipv4 {

// A single-line text box. Besides Qt's textChanged (the Change event, raised
// synchronously whenever the text becomes different, typed or set by code)
// it offers the events the calculators handle:
//  - KeyPress: a typed character, which the handler may discard by setting
//    it to 0. Only typed characters count: Ctrl and Alt combinations (copy,
//    paste, select all) and keys that type nothing never reach the handler.
//  - KeyUp: the Windows virtual-key code of a released key with the
//    modifiers, keypad included.
//  - GotFocus: after the box has taken the focus.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget* container);

    std::function<void(char16_t& key)> on_key_press;
    std::function<void(int key_code, Qt::KeyboardModifiers modifiers)> on_key_up;
    std::function<void()> on_got_focus;

    // Selects `length` characters from `start`, clipped to the text.
    void select_range(int start, int length);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};

} // namespace ipv4
