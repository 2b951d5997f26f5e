/*
 * Picks a borrowed font for a script or an interface language, preferring the script's own face to
 * its system face. Until SetScript has been called for a script, lookups for it give nullptr.
 */
#include "InterfaceFonts.h"

#include "CharacterRules.h"
#include "Language.h"

namespace mondaro {

namespace {

constexpr int kWesternScript = 2;

}  // namespace

void InterfaceFonts::SetScript(int script, const QFont* own, const QFont* system) {
    if (script < 0 || script >= kScripts) return;
    own_[static_cast<size_t>(script)] = own;
    system_[static_cast<size_t>(script)] = system;
}

const QFont* InterfaceFonts::OwnOrSystem(int script) const {
    // Indexes without a range check, so callers must pass 0 to 8.
    const QFont* own = own_[static_cast<size_t>(script)];
    return own ? own : system_[static_cast<size_t>(script)];
}

const QFont* InterfaceFonts::InterfaceFont(int language) const {
    if (language < kFirstLanguage || language > kLastLanguage) return nullptr;
    const int script = CodePageClass(language);
    // A negative class has to be replaced before it is used as an array index.
    return OwnOrSystem(script < 0 ? kWesternScript : script);
}

const QFont* InterfaceFonts::ListItemFont(int script) const {
    if (script < 0 || script >= kScripts) return nullptr;
    // Without a Western system face this falls through to the own face.
    if (script == kWesternScript && useSystemFonts_ && system_[kWesternScript])
        return system_[kWesternScript];
    return OwnOrSystem(script);
}

}  // namespace mondaro
