#pragma once

#include <QFont>

#include <array>
#include <functional>

#include "Language.h"

namespace mondaro {

// The fonts the interface languages draw with, one own face and one system face per script
// (code-page class 0 to 8). The fonts belong to the program's script fonts, which outlive this
// view; nothing here owns or deletes them. The own fonts come from a source that makes a face
// available when it is first asked for, or are set by script.
class InterfaceFonts {
public:
    static constexpr int kScripts = kCodePageClassCount;

    // Either may be nullptr: a face that could not be made available.
    void SetScript(int script, const QFont* own, const QFont* system);
    // The own font of a script, nullptr when its face cannot be made available; takes the place
    // of the own fonts set by script.
    using OwnFontSource = std::function<const QFont*(int script)>;
    void SetOwnSource(OwnFontSource source) { ownSource_ = std::move(source); }
    void SetUseSystemFonts(bool use) { useSystemFonts_ = use; }

    // The font of an interface language: the own face of its code-page class (classes -1 and
    // 2 the Western face), the system face where the own one is missing; nullptr for a code
    // outside 1 to 24.
    const QFont* InterfaceFont(int language) const;
    // The font of a language list item drawn in `script`: the own face, but for the Western
    // script the system face while system fonts are in use.
    const QFont* ListItemFont(int script) const;

private:
    const QFont* OwnOrSystem(int script) const;

    OwnFontSource ownSource_;
    std::array<const QFont*, kScripts> own_{};
    std::array<const QFont*, kScripts> system_{};
    bool useSystemFonts_ = false;
};

}  // namespace mondaro
