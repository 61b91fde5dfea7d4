#include "forms/simple_controls.h"

#include <QKeyEvent>

namespace ipv4 {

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

} // namespace ipv4
