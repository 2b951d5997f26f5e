#pragma once

#include "KeyStroke.h"
#include "KeyboardServices.h"

namespace mondaro {

// The emulated layouts' translators: pure functions of the stroke, the key states and (for the
// layouts with dead keys) the state they keep. Each says whether the stroke is consumed and
// what goes to the window that received it.

// 1 when Caps Lock is on XOR Shift is held: the upper row of every table.
int UpperCaseState(const KeyStates& states);

// Keys that keep their own meaning under every emulation: the characters of Backspace, Tab,
// Enter, Escape and the keypad, nothing more for navigation, modifier and function keys, and the
// clipboard characters of Ctrl+C, Ctrl+V and Ctrl+X. Appends what it sends; true if the key
// was dealt with.
bool PassThroughKey(int virtualKey, const KeyStates& states, std::vector<KeyOutput>& sent);

Translation TranslateUs101(const KeyStroke& stroke, const KeyStates& states);
Translation TranslateUsInternational(const KeyStroke& stroke, const KeyStates& states,
                                     TranslatorState& state);
Translation TranslateGreek(const KeyStroke& stroke, const KeyStates& states,
                           TranslatorState& state);

}  // namespace mondaro
