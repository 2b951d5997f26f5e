#pragma once

#include <QKeyEvent>

#include <string>
#include <utility>
#include <vector>

#include "KeyboardServices.h"
#include "NullKeyboardServices.h"
#include "VirtualKeys.h"

namespace mondaro {

// Keyboard services under a test's control: the installed layouts and the active one, the key
// states held besides the event's modifiers, the letters the layout gives keys, and a record of
// every layout activation and posted key stroke.
class FakeKeyboardServices : public KeyboardServices {
public:
    std::vector<std::string> layouts;
    int active = -1;
    KeyStates states;
    // Scan code → the letter the active layout gives the key (the German Z and Y, say).
    std::vector<std::pair<int, int>> layoutLetters;
    std::vector<int> activations;
    std::vector<std::pair<int, KeyDirection>> posted;

    std::string ActiveLayout() const override {
        return active >= 0 && active < static_cast<int>(layouts.size())
                   ? layouts[static_cast<size_t>(active)]
                   : std::string();
    }
    std::vector<std::string> InstalledLayouts() const override { return layouts; }
    int ActiveLayoutIndex() const override { return active; }
    void ActivateLayout(int index) override {
        activations.push_back(index);
        if (index >= 0 && index < static_cast<int>(layouts.size())) active = index;
    }
    // The event's modifiers, and whatever the test holds down besides.
    KeyStates StatesAt(const QKeyEvent& event) const override {
        KeyStates at = NullKeyboardServices().StatesAt(event);
        at.shift |= states.shift;
        at.capsLock |= states.capsLock;
        at.ctrl |= states.ctrl;
        at.alt |= states.alt;
        at.rightAlt |= states.rightAlt;
        return at;
    }
    int ScanCodeOf(const QKeyEvent& event) const override {
        return ScanCodeOfNativeCode(event.nativeScanCode());
    }
    int VirtualKeyOf(const QKeyEvent& event) const override {
        const int scan = ScanCodeOf(event);
        int letter = 0;
        for (const auto& [code, given] : layoutLetters)
            if (code == scan) letter = given;
        if (letter == 0 && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
            letter = event.key();
        return mondaro::VirtualKeyOf(event.key(), event.modifiers(), scan, letter);
    }
    void PostKeyStroke(int virtualKey, KeyDirection direction) override {
        posted.emplace_back(virtualKey, direction);
        PostSyntheticKeyStroke(virtualKey, direction, 0, 0);
    }
};

}  // namespace mondaro
