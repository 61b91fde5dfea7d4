#pragma once

#include <QtGlobal>

namespace netcalc::test {

// What the platform reports beside the Qt key of a key event, for tests that
// send the events a real keyboard gives: under X11 and Wayland the key code
// (the evdev code plus 8, one per physical key) and the key symbol the layout
// made of it with the modifiers; on Windows the scan code and the virtual
// key, which names the physical key whatever the modifiers type.
struct NativeKey {
    quint32 scan_code = 0;
    quint32 key = 0;
};

namespace native_keys {

#ifdef Q_OS_WIN
inline constexpr NativeKey left_shift{0x2a, 0x10};          // VK_SHIFT
inline constexpr NativeKey full_stop{0x34, 0xbe};           // VK_OEM_PERIOD
inline constexpr NativeKey full_stop_shifted{0x34, 0xbe};   // ">", the same key
inline constexpr NativeKey full_stop_elsewhere{0x33, 0xbe}; // a layout with "." on the comma key
inline constexpr NativeKey comma_shifted{0x33, 0xbc};       // "<", VK_OEM_COMMA
inline constexpr NativeKey keypad_point{0x53, 0x6e};        // VK_DECIMAL
inline constexpr NativeKey keypad_delete{0x53, 0x2e};       // VK_DELETE, num lock off
#else
inline constexpr NativeKey left_shift{50, 0xffe1};        // XK_Shift_L
inline constexpr NativeKey full_stop{60, 0x2e};           // XK_period
inline constexpr NativeKey full_stop_shifted{60, 0x3e};   // XK_greater
inline constexpr NativeKey full_stop_elsewhere{59, 0x2e}; // a layout with "." on the comma key
inline constexpr NativeKey comma_shifted{59, 0x3c};       // XK_less
inline constexpr NativeKey keypad_point{91, 0xffae};      // XK_KP_Decimal
inline constexpr NativeKey keypad_delete{91, 0xff9f};     // XK_KP_Delete, num lock off
#endif

} // namespace native_keys
} // namespace netcalc::test
