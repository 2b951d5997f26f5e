#include "X11KeyboardServices.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>
#include <cstring>
#include <string_view>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "NullKeyboardServices.h"
#include "VirtualKeys.h"
#include "XkbLayoutNames.h"

namespace mondaro {

namespace {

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

// The symbol at a level of a key in a group, from the kept keymap, with a group past the key's
// own groups brought into range as the key says (as XkbKeycodeToKeysym does with the library's
// copy, which nothing here keeps up to date).
KeySym SymbolAt(const XkbDescRec* keymap, unsigned code, int group, int level) {
    if (keymap == nullptr || keymap->map == nullptr || code < keymap->min_key_code ||
        code > keymap->max_key_code)
        return NoSymbol;
    auto* xkb = const_cast<XkbDescRec*>(keymap);  // the macros take a non-const pointer
    const int groups = XkbKeyNumGroups(xkb, code);
    if (groups == 0 || group < 0) return NoSymbol;
    if (group >= groups) {
        const unsigned info = XkbKeyGroupInfo(xkb, code);
        switch (XkbOutOfRangeGroupAction(info)) {
            case XkbRedirectIntoRange:
                group = XkbOutOfRangeGroupNumber(info);
                if (group >= groups) group = 0;
                break;
            case XkbClampIntoRange:
                group = groups - 1;
                break;
            default:
                group %= groups;
                break;
        }
    }
    if (level >= XkbKeyGroupWidth(xkb, code, group)) return NoSymbol;
    return XkbKeySymEntry(xkb, code, level, group);
}

}  // namespace

std::unique_ptr<X11KeyboardServices> X11KeyboardServices::ForApplication() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (display == nullptr) return nullptr;
    int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)) return nullptr;
    return std::unique_ptr<X11KeyboardServices>(new X11KeyboardServices(display, event));
}

X11KeyboardServices::X11KeyboardServices(Display* display, int xkbEvent) : display_(display) {
    codes_.xkbEvent = xkbEvent;
    codes_.rootWindow = static_cast<uint32_t>(DefaultRootWindow(display_));
    codes_.rulesNamesAtom = static_cast<uint32_t>(XInternAtom(display_, "_XKB_RULES_NAMES", False));
    // Selected before the first reads, so that no change falls between a read and its events.
    SelectEvents();
    ReadKeymap();
    ReadLayoutNames();
    ReadState();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11KeyboardServices::~X11KeyboardServices() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

void X11KeyboardServices::KeymapDeleter::operator()(_XkbDesc* keymap) const {
    XkbFreeKeyboard(keymap, XkbAllComponentsMask, True);
}

void X11KeyboardServices::SelectEvents() {
    constexpr unsigned long kKeymapEvents = XkbNewKeyboardNotifyMask | XkbMapNotifyMask;
    XkbSelectEvents(display_, XkbUseCoreKbd, kKeymapEvents, kKeymapEvents);
    constexpr unsigned long kStateParts = XkbGroupStateMask | XkbModifierStateMask;
    XkbSelectEventDetails(display_, XkbUseCoreKbd, XkbStateNotify, kStateParts, kStateParts);
    // The rules names change with the keymap (setxkbmap writes them after loading it). The root
    // window's other selected events are the toolkit's and stay.
    XWindowAttributes root{};
    if (XGetWindowAttributes(display_, codes_.rootWindow, &root))
        XSelectInput(display_, codes_.rootWindow, root.your_event_mask | PropertyChangeMask);
}

void X11KeyboardServices::ReadKeymap() {
    keymap_.reset(XkbGetMap(display_, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd));
}

void X11KeyboardServices::ReadLayoutNames() {
    layouts_.clear();
    if (codes_.rulesNamesAtom == 0) return;
    // _XKB_RULES_NAMES holds five strings one after the other: rules, model, layouts,
    // variants, options.
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, codes_.rootWindow, codes_.rulesNamesAtom, 0, 1024, False,
                           XA_STRING, &type, &format, &count, &remaining, &data) != Success)
        return;
    std::vector<std::string_view> fields;
    if (data != nullptr && format == 8) {
        const std::string_view all(reinterpret_cast<const char*>(data), count);
        size_t start = 0;
        while (start <= all.size() && fields.size() < 5) {
            const size_t end = std::min(all.find('\0', start), all.size());
            fields.push_back(all.substr(start, end - start));
            start = end + 1;
        }
    }
    if (fields.size() >= 3)
        layouts_ = LayoutIdentifiersOf(fields[2], fields.size() > 3 ? fields[3] : "");
    if (data != nullptr) XFree(data);
}

void X11KeyboardServices::ReadState() {
    XkbStateRec state{};
    if (XkbGetState(display_, XkbUseCoreKbd, &state) == Success) {
        state_.group = state.group;
        state_.mods = state.mods;
    }
    char keys[32] = {};
    XQueryKeymap(display_, keys);
    state_.rightAltDown = (keys[kRightAltKeyCode / 8] >> (kRightAltKeyCode % 8)) & 1;
}

bool X11KeyboardServices::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || message == nullptr) return false;
    // Every event of the connection is at least 32 bytes long.
    uint8_t event[32];
    std::memcpy(event, message, sizeof event);
    switch (ApplyX11Event(event, codes_, state_)) {
        case XkbEventEffect::Keymap:
            // A new keyboard may have other groups, and the state events of its change may
            // have been sent before it.
            ReadKeymap();
            ReadLayoutNames();
            ReadState();
            break;
        case XkbEventEffect::LayoutNames:
            ReadLayoutNames();
            break;
        case XkbEventEffect::State:
        case XkbEventEffect::Nothing:
            break;
    }
    return false;
}

std::vector<std::string> X11KeyboardServices::InstalledLayouts() const {
    return layouts_;
}

int X11KeyboardServices::ActiveLayoutIndex() const {
    return state_.group;
}

std::string X11KeyboardServices::ActiveLayout() const {
    const int index = state_.group;
    if (index < 0 || index >= static_cast<int>(layouts_.size())) return LayoutIdentifierOf("", "");
    return layouts_[static_cast<size_t>(index)];
}

void X11KeyboardServices::ActivateLayout(int index) {
    if (index < 0 || index >= XkbNumKbdGroups) return;
    XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned>(index));
    // A reader right after this must see the new group (the server may bring the index into
    // range), before its state event arrives. Choosing a layout is rare; a stroke never does.
    XSync(display_, False);
    ReadState();
}

KeyStates X11KeyboardServices::StatesAt(const QKeyEvent& event) const {
    // The state the server recorded with the event is the one that held when the key was
    // struck, however long the event waited in the queue; a synthetic event has the state as
    // the server last announced it.
    const unsigned int mods = event.nativeScanCode() != 0 ? event.nativeModifiers() : state_.mods;
    KeyStates states;
    states.shift = mods & ShiftMask;
    states.capsLock = mods & LockMask;
    states.ctrl = mods & ControlMask;
    states.alt = mods & Mod1Mask;
    states.rightAlt = IsRightAltSymbol(event.nativeVirtualKey()) || state_.rightAltDown;
    return states;
}

int X11KeyboardServices::ScanCodeOf(const QKeyEvent& event) const {
    return ScanCodeOfNativeCode(event.nativeScanCode());
}

int X11KeyboardServices::VirtualKeyOf(const QKeyEvent& event) const {
    int letter = 0;
    const quint32 code = event.nativeScanCode();
    // The group the key was struck in, as the server recorded it with the event.
    const int group = XkbGroupForCoreState(event.nativeModifiers());
    if (code > 8 && code < 256) {
        // The base level of the key in that group: the letter the layout prints on it.
        const KeySym sym = SymbolAt(keymap_.get(), code, group, 0);
        if (sym >= XK_a && sym <= XK_z) letter = static_cast<int>(sym - XK_a) + 'A';
        if (sym >= XK_A && sym <= XK_Z) letter = static_cast<int>(sym - XK_A) + 'A';
    }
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
