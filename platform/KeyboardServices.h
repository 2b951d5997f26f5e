#pragma once

#include <memory>
#include <string>
#include <vector>

class QKeyEvent;

namespace mondaro {

// The state of the keys that change what a key types, as at one key event.
struct KeyStates {
    bool shift = false;
    bool capsLock = false;  // toggled on
    bool ctrl = false;
    bool alt = false;
    bool rightAlt = false;  // the right Alt key (AltGr) is down
};

enum class KeyDirection { Down, Up };

// What the system tells about its keyboard and what it lets the program do with it.
class KeyboardServices {
public:
    virtual ~KeyboardServices() = default;

    // The active layout's identifier, 8 hexadecimal digits ("00000409" for US); "00000000" for
    // a layout the table does not know; empty when the system gives no layout at all.
    virtual std::string ActiveLayout() const = 0;

    // The installed layouts' identifiers in the system's order, and the index of the active one
    // (-1 when there is none).
    virtual std::vector<std::string> InstalledLayouts() const = 0;
    virtual int ActiveLayoutIndex() const = 0;
    virtual void ActivateLayout(int index) = 0;

    // The key states as they were at the event.
    virtual KeyStates StatesAt(const QKeyEvent& event) const = 0;

    // The event's scan code (its position on the keyboard, 0 when unknown) and virtual-key code.
    virtual int ScanCodeOf(const QKeyEvent& event) const = 0;
    virtual int VirtualKeyOf(const QKeyEvent& event) const = 0;

    // Feeds a stroke of Escape, Tab, Enter, Backspace or Delete into the input: a key event
    // posted to the window that has the keyboard focus, so that it passes the application's
    // filters as a key typed on the keyboard does.
    virtual void PostKeyStroke(int virtualKey, KeyDirection direction) = 0;
};

// The services of the session: XKB where the program runs on X11, else the null services.
std::unique_ptr<KeyboardServices> CreateKeyboardServices();

}  // namespace mondaro
