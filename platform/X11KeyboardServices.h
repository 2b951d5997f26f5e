#pragma once

#include <memory>

#include "KeyboardServices.h"

typedef struct _XDisplay Display;

namespace mondaro {

// The keyboard of an X11 session through XKB: the groups are the installed layouts, named by
// the rules names the session was set up with (the layouts and variants of setxkbmap).
class X11KeyboardServices : public KeyboardServices {
public:
    // The services on the application's own display connection; none when the application does
    // not run on X11 or the server has no XKB.
    static std::unique_ptr<X11KeyboardServices> ForApplication();

    std::string ActiveLayout() const override;
    std::vector<std::string> InstalledLayouts() const override;
    int ActiveLayoutIndex() const override;
    void ActivateLayout(int index) override;
    KeyStates StatesAt(const QKeyEvent& event) const override;
    int ScanCodeOf(const QKeyEvent& event) const override;
    int VirtualKeyOf(const QKeyEvent& event) const override;
    void PostKeyStroke(int virtualKey, KeyDirection direction) override;

private:
    // The display belongs to the toolkit, which closes it.
    explicit X11KeyboardServices(Display* display) : display_(display) {}
    bool RightAltDown() const;

    Display* display_;
};

}  // namespace mondaro
