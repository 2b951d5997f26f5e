#pragma once

#include <vector>

namespace mondaro {

// The kinds of key message the translators see and send. A "system" key message is one
// struck while Alt is held (and Ctrl is not).
enum class KeyMessage { KeyDown, SysKeyDown, KeyUp, SysKeyUp, Char, DeadChar, SysChar };

// One key message as the translators see it.
struct KeyStroke {
    KeyMessage message = KeyMessage::KeyDown;
    int virtualKey = 0;
    int scanCode = 0;  // the key's position, 0 when unknown
};

// One message a translator sends to the window that received the stroke: a forwarded key-down
// (code = virtual key), a character (code = a byte of the emulated layout's code page) or a
// dead character (code = virtual key).
struct KeyOutput {
    KeyMessage message;
    int code;
    bool operator==(const KeyOutput&) const = default;
};

// A translator's answer: whether the stroke is consumed, and what it sends, in order.
struct Translation {
    bool consumed = false;
    std::vector<KeyOutput> sent;
};

// The state the US-International and Greek translators keep between strokes.
struct TranslatorState {
    int lastKeyCode = 0;
    int pendingDeadKey = 0;  // 0 none; values per translator
    int altGrHeld = 0;
};

}  // namespace mondaro
