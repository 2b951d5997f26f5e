#include "TaskBarEntry.h"

#include <QGuiApplication>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <vector>

namespace mondaro {

namespace {

// The actions of a _NET_WM_STATE request and the source "a normal application" (EWMH).
constexpr long kStateRemove = 0;
constexpr long kStateAdd = 1;
constexpr long kSourceApplication = 1;
// More state atoms than any window manager sets.
constexpr long kMaxStateAtoms = 64;

Display* ApplicationDisplay() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

struct StateAtoms {
    Atom state;
    Atom skipTaskBar;
};

StateAtoms AtomsOf(Display* display) {
    return {XInternAtom(display, "_NET_WM_STATE", False),
            XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False)};
}

std::vector<Atom> StateOf(Display* display, Window window, Atom state) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<Atom> atoms;
    if (XGetWindowProperty(display, window, state, 0, kMaxStateAtoms, False, XA_ATOM, &type,
                           &format, &count, &after, &data) == Success &&
        type == XA_ATOM && format == 32 && data != nullptr) {
        // Format 32 comes as an array of longs whatever the width of long.
        const auto* values = reinterpret_cast<const Atom*>(data);
        atoms.assign(values, values + count);
    }
    if (data != nullptr) XFree(data);
    return atoms;
}

}  // namespace

void SetTaskBarEntry(QWidget& window, TaskBarEntry entry) {
    Display* display = ApplicationDisplay();
    if (display == nullptr || !window.isWindow()) return;
    const Window id = window.winId();
    const StateAtoms atoms = AtomsOf(display);
    const bool skip = entry == TaskBarEntry::Skipped;

    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, id, &attributes) == 0) return;
    if (attributes.map_state == IsUnmapped) {
        // Not managed yet: the property is the window's own, and the window manager reads it
        // when it maps the window (the toolkit keeps the states it does not set itself).
        std::vector<Atom> state = StateOf(display, id, atoms.state);
        state.erase(std::remove(state.begin(), state.end(), atoms.skipTaskBar), state.end());
        if (skip) state.push_back(atoms.skipTaskBar);
        XChangeProperty(display, id, atoms.state, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(state.data()),
                        static_cast<int>(state.size()));
    }
    // A managed window's state changes on request only; the request also reaches a window
    // manager that is managing the window while the property above is on its way.
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = atoms.state;
    event.xclient.format = 32;
    event.xclient.data.l[0] = skip ? kStateAdd : kStateRemove;
    event.xclient.data.l[1] = static_cast<long>(atoms.skipTaskBar);
    event.xclient.data.l[2] = 0;
    event.xclient.data.l[3] = kSourceApplication;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

bool SkipsTaskBar(QWidget& window) {
    Display* display = ApplicationDisplay();
    if (display == nullptr || !window.isWindow()) return false;
    const StateAtoms atoms = AtomsOf(display);
    const std::vector<Atom> state = StateOf(display, window.winId(), atoms.state);
    return std::find(state.begin(), state.end(), atoms.skipTaskBar) != state.end();
}

}  // namespace mondaro
