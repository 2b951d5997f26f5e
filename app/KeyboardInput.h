#pragma once

#include <memory>

#include "KeyboardEmulationApp.h"
#include "KeyboardServices.h"

namespace mondaro {

class KeyboardPanel;

// The memory of the Greek keyboard's layer: 1 = it opens in its plain layer, 0 = in its accent
// layer. Taken from the panel when the source language stops being Greek.
extern int KbVirt;

// The main window's keyboard part: the session's keyboard services, the emulation filter the
// application installs, and the logo / on-screen keyboard panel (a child of the main window,
// which owns it) with the calls the direction switch and the set-up make.
class KeyboardInput {
public:
    KeyboardInput();
    ~KeyboardInput();

    KeyboardServices& services() { return *services_; }
    KeyboardEmulationApp& emulation() { return emulation_; }

    // The panel placed in the main window; grows it to the keyboard's size.
    void AttachPanel(KeyboardPanel* panel);
    KeyboardPanel* panel() const { return panel_; }

    // Set-up: the logo, then the panel's two languages.
    void LoadLogo();
    void SetPanelLanguages();

    // The direction switch: the panel follows the new source language (keeping the Greek
    // layer in KbVirt when Greek stops being the source), and the emulation mode of the new
    // source language is posted to `window`.
    void FollowDirection(int oldSource, int newSource);
    void PostKeyboardMode(QObject* window, int source);

    // Shut-down: the Greek layer is kept in KbVirt.
    void KeepGreekLayer(int source);

    void TogglePanel();
    // The panel shows the on-screen keyboard, or is on its way to it, rather than the logo.
    bool ShowsKeyboard() const;

private:
    std::unique_ptr<KeyboardServices> services_;
    KeyboardEmulationApp emulation_;
    KeyboardPanel* panel_ = nullptr;
};

}  // namespace mondaro
