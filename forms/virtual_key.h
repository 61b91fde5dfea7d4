#pragma once

#include <Qt>

namespace ipv4 {

// Windows virtual-key codes of the keys the handlers tell apart.
inline constexpr int vk_backspace = 8;
inline constexpr int vk_decimal = 110;    // decimal point of the numeric keypad
inline constexpr int vk_oem_period = 190; // full stop of the main keyboard

// The Windows virtual-key code of a Qt key: the octet boxes react to the
// full stop of the main keyboard but not to the keypad's decimal point,
// which Qt reports as the same key with the keypad modifier. Keys without a
// code the program uses give 0.
int virtual_key_code(int qt_key, Qt::KeyboardModifiers modifiers);

} // namespace ipv4
