#pragma once

#include "SettingsValues.h"

class QFont;

namespace mondaro {

// What the Properties dialog reaches in the main window: the interface language of the window's
// own controls, the settings the window holds, and the end of a showing of the dialog.
class PropertiesHost {
public:
    virtual ~PropertiesHost() = default;

    // The window's texts, fonts and context menu in the interface language; `font` may be
    // nullptr (no own face for the script).
    virtual void ApplyInterfaceLanguageToWindow(int language, const QFont* font) = 0;
    virtual void ApplyReadingDirectionToWindow(bool rightToLeft) = 0;
    // Invalidates the page of the selected tab.
    virtual void RepaintCurrentPage() = 0;
    // OK or Cancel hid the dialog: it no longer goes with the window, the entry takes the focus.
    virtual void OnPropertiesClosed() = 0;
    virtual int SourceLanguage() const = 0;

    // The settings the window holds: taken over at load, handed in at save (logo, crib, source,
    // target, kbVirt; the placeholder text is only read).
    virtual void TakeWindowSettings(const SettingsValues& values) = 0;
    virtual void GiveWindowSettings(SettingsValues& values) const = 0;
};

}  // namespace mondaro
