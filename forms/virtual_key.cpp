#include "forms/virtual_key.h"

#include <QKeyEvent>

namespace netcalc {
namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// X11 and Wayland give the key code of the evdev driver plus 8, the same for
// every layout, and the key symbol the layout made of it with the modifiers.
constexpr quint32 evdev_full_stop_key = 52 + 8; // KEY_DOT
constexpr quint32 keysym_period = 0x2e;         // XK_period

// The full-stop key as the layout knows it: the key of the main keyboard
// that types a full stop unshifted on the US and Chinese layouts (Shift
// makes it ">"), or any key whose symbol is the full stop.
bool is_full_stop_key(const QKeyEvent& event)
{
    return event.nativeScanCode() == evdev_full_stop_key || event.nativeVirtualKey() == keysym_period;
}
#endif

} // namespace

int virtual_key_code(const QKeyEvent& event)
{
    // Qt marks every key of the numeric keypad, whatever the platform.
    if (event.modifiers().testFlag(Qt::KeypadModifier))
        return virtual_key_code(event.key(), event.modifiers());
#if defined(Q_OS_WIN)
    if (event.nativeVirtualKey() != 0)
        return int(event.nativeVirtualKey());
#elif defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (event.nativeScanCode() != 0 && is_full_stop_key(event))
        return vk_oem_period;
#endif
    return virtual_key_code(event.key(), event.modifiers());
}

int virtual_key_code(int qt_key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
        return keypad ? 0x60 + (qt_key - Qt::Key_0) : qt_key; // VK_NUMPAD0.., '0'..
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z)
        return qt_key; // 'A'..'Z' share their codes
    switch (qt_key) {
    case Qt::Key_Period:
        return keypad ? vk_decimal : vk_oem_period;
    case Qt::Key_Comma:
        return keypad ? 0x6C : 0xBC; // VK_SEPARATOR, VK_OEM_COMMA
    case Qt::Key_Minus:
        return keypad ? 0x6D : 0xBD; // VK_SUBTRACT, VK_OEM_MINUS
    case Qt::Key_Plus:
        return keypad ? 0x6B : 0xBB; // VK_ADD, VK_OEM_PLUS
    case Qt::Key_Asterisk:
        return 0x6A; // VK_MULTIPLY
    case Qt::Key_Slash:
        return keypad ? 0x6F : 0xBF; // VK_DIVIDE, VK_OEM_2
    case Qt::Key_Backspace:
        return vk_backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_Shift:
        return 0x10;
    case Qt::Key_Control:
        return 0x11;
    case Qt::Key_Alt:
        return 0x12;
    case Qt::Key_Escape:
        return 0x1B;
    case Qt::Key_Space:
        return 0x20;
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_Home:
        return 0x24;
    case Qt::Key_End:
        return 0x23;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return 0x2E;
    default:
        return 0;
    }
}

} // namespace netcalc
