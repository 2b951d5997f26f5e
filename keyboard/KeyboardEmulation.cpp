/*
 * Decides whether a key stroke is translated, and by which translator. Mode messages set the mode
 * fields, LayoutFor weighs them against the system's active layout, and Translate sets aside the
 * strokes the toolkit keeps before it asks LayoutFor. The two translators with dead keys work on
 * one shared state object, so strokes must come in the order they were struck.
 */
#include "KeyboardEmulation.h"

#include "KeyTranslators.h"
#include "KeyboardMessages.h"
#include "Language.h"
#include "VirtualKeys.h"

namespace mondaro {

namespace {

constexpr char kUs101Layout[] = "00000409";
constexpr char kDvorakLayout[] = "00010409";
constexpr char kGreekLayout[] = "00000408";

// The size test has to come first: for a text shorter than the ending the subtraction would wrap
// round. "00010409" with "409" is compared from offset 5.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

bool KeyboardEmulation::OnModeMessage(int message) {
    switch (message) {
        case UM_KEYBOARD_OFF:
            // Language and variant keep their values; LayoutFor looks at this switch before it
            // reads them.
            emulationOn = 0;
            return true;
        case UM_KEYBOARD_ENGLISH_US:
            emulationOn = 1;
            emulatedLanguage = kEnglish;
            internationalVariant = 0;
            return true;
        case UM_KEYBOARD_ENGLISH_INTERNATIONAL:
            emulationOn = 1;
            emulatedLanguage = kEnglish;
            internationalVariant = 1;
            return true;
        case UM_KEYBOARD_GREEK:
            emulationOn = 1;
            // The variant may keep its old value, since LayoutFor reads it for English only.
            emulatedLanguage = kGreek;
            return true;
        default:
            return false;
    }
}

EmulatedLayout KeyboardEmulation::LayoutFor(const std::string& activeLayout) const {
    if (emulationOn != 1 || activeLayout.empty()) return EmulatedLayout::None;
    if (emulatedLanguage == kEnglish) {
        // US-International stands aside for no layout.
        if (internationalVariant == 1) return EmulatedLayout::UsInternational;
        // The whole name must match: "00010409" gives None, while "00000407" goes on to Us101.
        if (activeLayout == kUs101Layout || activeLayout == kDvorakLayout)
            return EmulatedLayout::None;
        return EmulatedLayout::Us101;
    }
    if (emulatedLanguage == kGreek && activeLayout != kGreekLayout) return EmulatedLayout::Greek;
    return EmulatedLayout::None;
}

bool LeftToToolkit(const KeyStroke& stroke, const KeyStates& states) {
    switch (stroke.virtualKey) {
        case vk::kTab:
        case vk::kReturn:
        case vk::kEscape:
            return true;
        // The modifiers' own strokes: the translators follow the Alt key for the AltGr layer.
        case vk::kShift:
        case vk::kControl:
        case vk::kMenu:
            return false;
        default:
            break;
    }
    // Ctrl+E is left to the toolkit, Ctrl+Alt+E is not, and the right Alt counts as AltGr even
    // without Ctrl.
    const bool altGr = states.rightAlt || (states.ctrl && states.alt);
    return !altGr && (states.ctrl || states.alt);
}

Translation KeyboardEmulation::Translate(const KeyStroke& stroke, const KeyStates& states,
                                         const std::string& activeLayout) {
    // Returning before the translator is called leaves its state alone, so a pending dead key
    // outlasts a Tab.
    if (LeftToToolkit(stroke, states)) return {};
    switch (LayoutFor(activeLayout)) {
        case EmulatedLayout::None:
            return {};
        case EmulatedLayout::Us101:
            return TranslateUs101(stroke, states);
        case EmulatedLayout::UsInternational:
            return TranslateUsInternational(stroke, states, translator);
        case EmulatedLayout::Greek:
            return TranslateGreek(stroke, states, translator);
    }
    return {};
}

void ActivateSystemLayout(KeyboardServices& services, int language) {
    const std::vector<std::string> layouts = services.InstalledLayouts();
    if (layouts.empty()) return;
    const int remembered = services.ActiveLayoutIndex();
    const char* ending = language == kEnglish ? "409" : language == kGreek ? "408" : nullptr;
    if (ending != nullptr) {
        // A layout's name is read once it is active, so each one is switched on in turn until the
        // ending fits. By the ending, "00010409" counts as English too.
        for (int index = 0; index < static_cast<int>(layouts.size()); ++index) {
            services.ActivateLayout(index);
            if (EndsWith(services.ActiveLayout(), ending)) return;
        }
    }
    // The search has moved the active layout, so the one found at the start is put back.
    services.ActivateLayout(remembered);
}

}  // namespace mondaro
