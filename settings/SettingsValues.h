#pragma once

#include <QString>

#include <array>

#include "Language.h"

namespace mondaro {

// What the program remembers between runs, with the value of each on a first start.
struct SettingsValues {
    int interfaceLanguage = kEnglish;
    // Section "Language", value "0": the translation view's placeholder; read, never written.
    QString emptyTranslationText;
    // Stored as the integers 1 and 0, as the file has always held them.
    bool logo = true;    // the panel shows the logo, not the on-screen keyboard
    bool kbVirt = true;  // the Greek on-screen keyboard opens in its plain layer
    // US 101 for English, Greek for Greek: the emulation the program starts with.
    std::array<int, 3> keyboardChoice{1, 1, 0};
    bool crib = false;  // the Source Text area is open
    int source = kEnglish;
    int target = kGreek;
    // A word typed or pasted in the other language's script switches the direction first.
    bool followScript = true;

    bool operator==(const SettingsValues&) const = default;
};

}  // namespace mondaro
