#pragma once

#include <string>

#include "KeyStroke.h"
#include "KeyboardServices.h"
#include "Language.h"

namespace mondaro {

enum class EmulatedLayout { None, Us101, UsInternational, Greek };

// The emulation's mode and the translators' state, and the decisions over them: which
// translator a mode message selects and which one applies on the active system layout.
class KeyboardEmulation {
public:
    // Takes up a mode message; false (and nothing changes) for any other message.
    bool OnModeMessage(int message);

    // The translator in charge while `activeLayout` is the system's layout: none when the
    // system already has the emulated layout, or gives no layout at all (then the toolkit types
    // as it always does).
    EmulatedLayout LayoutFor(const std::string& activeLayout) const;

    // The stroke through the translator in charge; not consumed when there is none, or when
    // the stroke is one the emulation leaves to the toolkit (LeftToToolkit).
    Translation Translate(const KeyStroke& stroke, const KeyStates& states,
                          const std::string& activeLayout);

    int emulationOn = 1;
    int emulatedLanguage = kEnglish;  // kEnglish or kGreek
    int internationalVariant = 0;
    TranslatorState translator;
};

// Keys that work the program, not type into it: Tab and Shift+Tab move the focus, Enter presses
// the default button, Escape closes what is on top, and Ctrl or (left) Alt with a key is a
// shortcut. The emulation never translates them, so a keyboard-only user can move and act under
// every layout. Ctrl+Alt and the right Alt are the AltGr layer, which stays the translators'.
bool LeftToToolkit(const KeyStroke& stroke, const KeyStates& states);

// Makes the first installed layout of `language` (1 or 17) the active one; when there is none,
// the active layout stays.
void ActivateSystemLayout(KeyboardServices& services, int language);

}  // namespace mondaro
