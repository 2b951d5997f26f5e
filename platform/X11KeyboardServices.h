#pragma once

#include <QAbstractNativeEventFilter>

#include <memory>
#include <string>
#include <vector>

#include "KeyboardServices.h"
#include "XkbKeyboardState.h"

typedef struct _XDisplay Display;
struct _XkbDesc;

namespace mondaro {

// The keyboard of an X11 session through XKB: the groups are the installed layouts, named by
// the rules names the session was set up with (the layouts and variants of setxkbmap). What a
// key stroke needs (the group, the modifiers, the right Alt key, the key symbols, the layout
// names) is kept here and brought up to date by the server's events as the toolkit reads
// them, so a stroke costs no request to the server and a new keymap or group counts from the
// moment the server announces it.
class X11KeyboardServices : public KeyboardServices, public QAbstractNativeEventFilter {
public:
    // The services on the application's own display connection; none when the application does
    // not run on X11 or the server has no XKB.
    static std::unique_ptr<X11KeyboardServices> ForApplication();
    ~X11KeyboardServices() override;

    std::string ActiveLayout() const override;
    std::vector<std::string> InstalledLayouts() const override;
    int ActiveLayoutIndex() const override;
    void ActivateLayout(int index) override;
    KeyStates StatesAt(const QKeyEvent& event) const override;
    int ScanCodeOf(const QKeyEvent& event) const override;
    int VirtualKeyOf(const QKeyEvent& event) const override;
    void PostKeyStroke(int virtualKey, KeyDirection direction) override;

    // Every event of the connection passes here first; none is consumed.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct KeymapDeleter {
        void operator()(_XkbDesc* keymap) const;
    };

    // The display belongs to the toolkit, which closes it.
    X11KeyboardServices(Display* display, int xkbEvent);
    void SelectEvents();
    void ReadKeymap();
    void ReadLayoutNames();
    void ReadState();

    Display* display_;
    XkbEventCodes codes_;
    XkbKeyboardState state_;
    std::vector<std::string> layouts_;
    std::unique_ptr<_XkbDesc, KeymapDeleter> keymap_;
};

}  // namespace mondaro
