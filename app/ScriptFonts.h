#pragma once

#include <QFont>
#include <QString>

#include <array>
#include <memory>
#include <optional>

#include "Language.h"

namespace mondaro {

class FontLibrary;

// One font per script (code-page class 0 to 8): from the program's own face and from the
// system's face. An own face is made available when its font is first asked for (the start's
// first paint needs only the interface language's); owns the faces it made available and
// withdraws them when destroyed.
class ScriptFonts {
public:
    static constexpr int kScripts = kCodePageClassCount;

    struct ScriptFace {
        const char* file;  // own font file, relative to the program's folder
        const char* face;  // its family name
        int ownPixelHeight;
        const char* systemFace;
        int systemPixelHeight;
    };
    static const ScriptFace& FaceOf(int script);

    ScriptFonts();
    ~ScriptFonts();
    ScriptFonts(const ScriptFonts&) = delete;
    ScriptFonts& operator=(const ScriptFonts&) = delete;

    // Creates the system font of each script; the own faces are taken from `folder`.
    void Create(const QString& folder);
    // Deletes the fonts and withdraws the own faces (in the shut-down order).
    void Release();

    // The own font of a script, making its face available when first asked for; nullptr when
    // the face cannot be made available, or before Create.
    const QFont* Own(int script);
    const std::optional<QFont>& system(int script) const {
        return system_[static_cast<size_t>(script)];
    }
    // The font used for a script: the system one when system fonts are in use, else the own one.
    const QFont* ForScript(int script) const;

    // On this platform the system faces are always available.
    static constexpr bool UseSystemFonts = true;

private:
    std::unique_ptr<FontLibrary> library_;
    QString folder_;
    std::array<bool, kScripts> tried_{};
    std::array<std::optional<QFont>, kScripts> own_;
    std::array<std::optional<QFont>, kScripts> system_;
};

}  // namespace mondaro
