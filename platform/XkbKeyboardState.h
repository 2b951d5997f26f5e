#pragma once

#include <cstdint>

namespace mondaro {

// What the keyboard services keep of the X server's keyboard between key strokes, so that a
// stroke asks the server nothing: the effective group (the active layout), the effective
// modifiers and whether the right Alt key is down.
struct XkbKeyboardState {
    int group = 0;
    unsigned mods = 0;
    bool rightAltDown = false;
};

// The numbers an event is recognised by: the XKB extension's event code, the atom of the
// root window's _XKB_RULES_NAMES property and the root window.
struct XkbEventCodes {
    int xkbEvent = -1;
    uint32_t rulesNamesAtom = 0;
    uint32_t rootWindow = 0;
};

// What an event changed, and so what the services must read again.
enum class XkbEventEffect {
    Nothing,      // nothing they keep
    State,        // the group, modifiers or right Alt key, now in the state
    Keymap,       // a new keymap or a changed key map: the key symbols and the layout names
    LayoutNames,  // the rules names (the installed layouts) on the root window
};

// Applies one event of the display connection, as its 32 bytes arrive (XKB state, new keyboard
// and map notifications, key presses and releases of the right Alt key, property changes of
// the root window), to `state`. Events of other kinds change nothing.
XkbEventEffect ApplyX11Event(const uint8_t (&event)[32], const XkbEventCodes& codes,
                             XkbKeyboardState& state);

// The key code of the right Alt key on every evdev keyboard; its symbol varies by layout.
inline constexpr int kRightAltKeyCode = 108;

}  // namespace mondaro
