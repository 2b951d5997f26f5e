#pragma once

#include <QString>

#include <array>

namespace mondaro {

// What the program remembers between runs, with the value of each on a first start.
struct SettingsValues {
    int interfaceLanguage = 1;
    // Section "Language", value "0": the translation view's placeholder; read, never written.
    QString emptyTranslationText;
    int logo = 1;    // 1: the panel shows the logo; 0: the on-screen keyboard
    int kbVirt = 1;  // 1: the Greek on-screen keyboard opens in its plain layer
    // US 101 for English, Greek for Greek: the emulation the program starts with.
    std::array<int, 3> keyboardChoice{1, 1, 0};
    int crib = 0;  // 1: the Source Text area is open
    int source = 1;
    int target = 17;
    // A word typed or pasted in the other language's script switches the direction first.
    bool followScript = true;

    bool operator==(const SettingsValues&) const = default;
};

}  // namespace mondaro
