#include "XkbKeyboardState.h"

#include <cstring>

#include <X11/X.h>
#include <X11/extensions/XKB.h>

namespace mondaro {

namespace {

// The core protocol's event codes are the low seven bits; the top bit marks a sent event.
constexpr uint8_t kEventCodeMask = 0x7F;

// Byte offsets in an XkbStateNotify event (the protocol's xkbStateNotify).
constexpr size_t kStateMods = 9;
constexpr size_t kStateGroup = 13;
constexpr size_t kStateKeyCode = 28;
constexpr size_t kStateEventType = 29;
// In a PropertyNotify event.
constexpr size_t kPropertyWindow = 4;
constexpr size_t kPropertyAtom = 8;

uint32_t Card32At(const uint8_t (&event)[32], size_t offset) {
    uint32_t value = 0;
    std::memcpy(&value, event + offset, sizeof value);
    return value;
}

}  // namespace

XkbEventEffect ApplyX11Event(const uint8_t (&event)[32], const XkbEventCodes& codes,
                             XkbKeyboardState& state) {
    const int code = event[0] & kEventCodeMask;
    if (code == codes.xkbEvent && codes.xkbEvent > 0) {
        switch (event[1]) {
            case XkbNewKeyboardNotify:
            case XkbMapNotify:
                return XkbEventEffect::Keymap;
            case XkbStateNotify:
                state.group = event[kStateGroup];
                state.mods = event[kStateMods];
                // The key that changed the state, when a key did.
                if (event[kStateKeyCode] == kRightAltKeyCode &&
                    (event[kStateEventType] == KeyPress || event[kStateEventType] == KeyRelease))
                    state.rightAltDown = event[kStateEventType] == KeyPress;
                return XkbEventEffect::State;
            default:
                return XkbEventEffect::Nothing;
        }
    }
    switch (code) {
        case KeyPress:
        case KeyRelease:
            // The key code is the event's detail byte.
            if (event[1] != kRightAltKeyCode) return XkbEventEffect::Nothing;
            state.rightAltDown = code == KeyPress;
            return XkbEventEffect::State;
        case PropertyNotify:
            if (codes.rulesNamesAtom != 0 && Card32At(event, kPropertyWindow) == codes.rootWindow &&
                Card32At(event, kPropertyAtom) == codes.rulesNamesAtom)
                return XkbEventEffect::LayoutNames;
            return XkbEventEffect::Nothing;
        default:
            return XkbEventEffect::Nothing;
    }
}

}  // namespace mondaro
