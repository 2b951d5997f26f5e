/*
 * Keeps borrowed font pointers per script and picks one for a language or list item, the own face
 * first and the system face as fallback.
 */
#include "InterfaceFonts.h"

#include "Language.h"

namespace mondaro {

void InterfaceFonts::SetScript(int script, const QFont* own, const QFont* system) {
    if (script < 0 || script >= kScripts) return;
    own_[static_cast<size_t>(script)] = own;
    system_[static_cast<size_t>(script)] = system;
}

const QFont* InterfaceFonts::OwnOrSystem(int script) const {
    // A set source replaces own_ entirely: when it returns nullptr the system face is used, not
    // own_. There is no range check here, so callers must pass a valid script.
    const QFont* own = ownSource_ ? ownSource_(script) : own_[static_cast<size_t>(script)];
    return own ? own : system_[static_cast<size_t>(script)];
}

const QFont* InterfaceFonts::InterfaceFont(int language) const {
    const LanguageRecord* record = LanguageRecordOf(language);
    return record ? OwnOrSystem(record->InterfaceFontClass()) : nullptr;
}

const QFont* InterfaceFonts::ListItemFont(int script) const {
    if (script < 0 || script >= kScripts) return nullptr;
    if (script == kWesternClass && useSystemFonts_ && system_[kWesternClass])
        return system_[kWesternClass];
    return OwnOrSystem(script);
}

}  // namespace mondaro
