/*
 * Answers questions about the keyboard over the display connection that Qt opened. The layout
 * names come from a property of the root window, and the active XKB group is the index into that
 * list. For a key event the class finds the scan code and the letter of the active layout, and
 * leaves the choice of the virtual key to the shared function. Only the display pointer is stored,
 * so layouts and group are read afresh for each question.
 */
#include "X11KeyboardServices.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "NullKeyboardServices.h"
#include "VirtualKeys.h"
#include "XkbLayoutNames.h"

namespace mondaro {

namespace {

// The key code of the right Alt key on every evdev keyboard; its symbol varies by layout.
constexpr int kRightAltKeyCode = 108;

bool IsRightAltSymbol(unsigned long keysym) {
    return keysym == XK_Alt_R || keysym == XK_ISO_Level3_Shift || keysym == XK_Mode_switch;
}

unsigned long KeySymOfVirtualKey(int virtualKey) {
    switch (virtualKey) {
        case vk::kEscape:
            return XK_Escape;
        case vk::kTab:
            return XK_Tab;
        case vk::kReturn:
            return XK_Return;
        case vk::kBack:
            return XK_BackSpace;
        case vk::kDelete:
            return XK_Delete;
        default:
            return NoSymbol;
    }
}

}  // namespace

std::unique_ptr<X11KeyboardServices> X11KeyboardServices::ForApplication() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (display == nullptr) return nullptr;
    int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    // The versions go in as those of the headers and come back as the server's; an incompatible
    // XKB counts as none.
    if (!XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)) return nullptr;
    return std::unique_ptr<X11KeyboardServices>(new X11KeyboardServices(display));
}

std::vector<std::string> X11KeyboardServices::InstalledLayouts() const {
    // _XKB_RULES_NAMES holds five strings one after the other: rules, model, layouts,
    // variants, options.
    const Atom names = XInternAtom(display_, "_XKB_RULES_NAMES", True);
    // The atom is looked up without being created, so None means that the server does not know the
    // name and the property cannot exist.
    if (names == None) return {};
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // The length counts units of four bytes, so at most 4096 bytes are read.
    if (XGetWindowProperty(display_, DefaultRootWindow(display_), names, 0, 1024, False, XA_STRING,
                           &type, &format, &count, &remaining, &data) != Success)
        return {};
    std::vector<std::string_view> fields;
    if (data != nullptr && format == 8) {
        const std::string_view all(reinterpret_cast<const char*>(data), count);
        size_t start = 0;
        // For "evdev", "pc105" and "us,de", each with its closing zero, the size is 18 and the
        // fields start at 0, 6 and 12. The start 18 equals the size and still gives an empty
        // fourth field; 19 ends the loop.
        while (start <= all.size() && fields.size() < 5) {
            const size_t end = std::min(all.find('\0', start), all.size());
            fields.push_back(all.substr(start, end - start));
            start = end + 1;
        }
    }
    std::vector<std::string> ids;
    if (fields.size() >= 3)
        ids = LayoutIdentifiersOf(fields[2], fields.size() > 3 ? fields[3] : "");
    // The fields are views into this buffer, so it is freed only after the identifiers are built
    // as strings of their own.
    if (data != nullptr) XFree(data);
    return ids;
}

int X11KeyboardServices::ActiveLayoutIndex() const {
    XkbStateRec state{};
    // The result -1 means that the state could not be read; a valid group counts from 0.
    if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success) return -1;
    return state.group;
}

std::string X11KeyboardServices::ActiveLayout() const {
    const std::vector<std::string> layouts = InstalledLayouts();
    const int index = ActiveLayoutIndex();
    // Group and names come from separate sources and need not agree, so the index is checked
    // against the list before use.
    if (index < 0 || index >= static_cast<int>(layouts.size())) return LayoutIdentifierOf("", "");
    return layouts[static_cast<size_t>(index)];
}

void X11KeyboardServices::ActivateLayout(int index) {
    // The bound is XKB's limit of four groups, not the number of installed layouts.
    if (index < 0 || index >= XkbNumKbdGroups) return;
    XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned>(index));
    // The next read of the state must see the new group.
    XSync(display_, False);
}

bool X11KeyboardServices::RightAltDown() const {
    char keys[32] = {};
    XQueryKeymap(display_, keys);
    // The keymap has one bit for each key code: 108 / 8 = 13 and 108 % 8 = 4, so the key is bit 4
    // of byte 13.
    return (keys[kRightAltKeyCode / 8] >> (kRightAltKeyCode % 8)) & 1;
}

KeyStates X11KeyboardServices::StatesAt(const QKeyEvent& event) const {
    // The state the server recorded with the event is the one that held when the key was
    // struck, however long the event waited in the queue.
    unsigned int mods = event.nativeModifiers();
    // An event without a scan code did not come from a key of the server, so the current state
    // stands in. If that cannot be read, the event's own modifiers stay.
    if (event.nativeScanCode() == 0) {
        XkbStateRec state{};
        if (XkbGetState(display_, XkbUseCoreKbd, &state) == Success) mods = state.mods;
    }
    KeyStates states;
    states.shift = mods & ShiftMask;
    states.capsLock = mods & LockMask;
    states.ctrl = mods & ControlMask;
    states.alt = mods & Mod1Mask;
    // The keymap shows the present moment, and the key may be up again by the time its press is
    // handled, so the event's own symbol is tested too.
    states.rightAlt = IsRightAltSymbol(event.nativeVirtualKey()) || RightAltDown();
    return states;
}

int X11KeyboardServices::ScanCodeOf(const QKeyEvent& event) const {
    return ScanCodeOfNativeCode(event.nativeScanCode());
}

int X11KeyboardServices::VirtualKeyOf(const QKeyEvent& event) const {
    int letter = 0;
    const quint32 code = event.nativeScanCode();
    const int group = ActiveLayoutIndex();
    // X key codes fit in one byte; a larger value would be cut by the cast and name another key.
    if (code > 8 && code < 256 && group >= 0) {
        // The base level of the key in the active group: the letter the layout prints on it.
        const KeySym sym = XkbKeycodeToKeysym(display_, static_cast<KeyCode>(code),
                                              static_cast<unsigned>(group), 0);
        // Both cases become a capital: XK_q gives 'Q'. A Cyrillic symbol is outside both ranges,
        // so the letter stays 0 and the US position decides.
        if (sym >= XK_a && sym <= XK_z) letter = static_cast<int>(sym - XK_a) + 'A';
        if (sym >= XK_A && sym <= XK_Z) letter = static_cast<int>(sym - XK_A) + 'A';
    }
    // The namespace is needed, since the plain name would find this member instead.
    return mondaro::VirtualKeyOf(event.key(), event.modifiers(), ScanCodeOf(event), letter);
}

void X11KeyboardServices::PostKeyStroke(int virtualKey, KeyDirection direction) {
    const unsigned long sym = KeySymOfVirtualKey(virtualKey);
    // A key without a symbol in the table above goes out with code 0, as does a symbol that no key
    // of the current keymap produces.
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display_, sym);
    PostSyntheticKeyStroke(virtualKey, direction, code, static_cast<quint32>(sym));
}

}  // namespace mondaro
