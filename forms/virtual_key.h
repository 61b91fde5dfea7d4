#pragma once

#include <Qt>

class QKeyEvent;

namespace netcalc {

// Windows virtual-key codes of the keys the handlers tell apart.
inline constexpr int vk_backspace = 8;
inline constexpr int vk_decimal = 110;    // decimal point of the numeric keypad
inline constexpr int vk_oem_period = 190; // full stop of the main keyboard

// The Windows virtual-key code of a key event, which names the physical key
// whatever the modifiers make it type: the full-stop key is 190 with Shift
// too, although it then types ">" and Qt calls it Key_Greater. Where the
// platform says which key it was (the virtual key on Windows, the keyboard's
// key code and key symbol under X11 and Wayland) that decides; events
// without native information (offscreen, synthesised) fall back to the Qt
// key. The keypad's decimal point stays 110.
int virtual_key_code(const QKeyEvent& event);

// The Windows virtual-key code of a Qt key: the octet boxes react to the
// full stop of the main keyboard but not to the keypad's decimal point,
// which Qt reports as the same key with the keypad modifier. Keys without a
// code the program uses give 0.
int virtual_key_code(int qt_key, Qt::KeyboardModifiers modifiers);

} // namespace netcalc
