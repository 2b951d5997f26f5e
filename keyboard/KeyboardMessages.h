#pragma once

#include "PrivateMessage.h"

namespace mondaro {

// The keyboard emulation's mode messages, posted to any window of the interface thread with
// both parameters 0; the application's filter takes them up in queue order.
inline constexpr int UM_KEYBOARD_OFF = WM_USER + 100;
inline constexpr int UM_KEYBOARD_ENGLISH_US = WM_USER + 101;
inline constexpr int UM_KEYBOARD_ENGLISH_INTERNATIONAL = WM_USER + 105;
inline constexpr int UM_KEYBOARD_GREEK = WM_USER + 119;

}  // namespace mondaro
