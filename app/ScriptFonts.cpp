/*
 * Holds up to two fonts per script: the system ones are all made in Create, the own ones one by
 * one in Own. Create must come before Own, which needs the library and the folder. Release undoes
 * both kinds and resets the record of attempts, so Create can be called again.
 */
#include "ScriptFonts.h"

#include <QDir>

#include "FontLibrary.h"

namespace mondaro {

namespace {

// By script number (code-page class).
const ScriptFonts::ScriptFace kFaces[ScriptFonts::kScripts] = {
    {"palvexee.ttf", "Palvexee", 11, "Verdana", 11},
    {"palvexru.ttf", "Palvexru", 11, "Verdana", 11},
    {"palvexwe.ttf", "Palvexwe", 11, "Verdana", 11},
    {"palvexgr.ttf", "Palvexgr", 11, "Verdana", 11},
    {"palvextu.ttf", "Palvextu", 11, "Verdana", 11},
    {"palvexhe.ttf", "Palvexhe", 13, "Tahoma", 13},
    {"palvexar.ttf", "Palvexar", 13, "Tahoma", 11},
    {"palvexba.ttf", "Palvexba", 11, "Verdana", 11},
    {"palvexvi.ttf", "PalvexVi", 12, "Verdana", 11},
};

// Release withdraws faces by walking this table, so each script must stand in it exactly once.
constexpr int kReleaseOrder[ScriptFonts::kScripts] = {
    kWesternClass, kCyrillicClass, kCentralEuropeanClass, kTurkishClass,   kBalticClass,
    kHebrewClass,  kGreekClass,    kArabicClass,          kVietnameseClass};

QFont MakeFont(const char* family, int pixelHeight) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

// The index is not checked here, unlike in Own and ForScript: the caller must pass 0 to kScripts -
// 1.
const ScriptFonts::ScriptFace& ScriptFonts::FaceOf(int script) {
    return kFaces[script];
}

ScriptFonts::ScriptFonts() = default;

ScriptFonts::~ScriptFonts() {
    Release();
}

void ScriptFonts::Create(const QString& folder) {
    // This must precede the change of `folder_`, from which Release builds the paths of the faces
    // to withdraw.
    Release();
    folder_ = folder;
    library_ = std::make_unique<FontLibrary>();
    if (!UseSystemFonts) return;
    for (int script = 0; script < kScripts; ++script) {
        const ScriptFace& entry = kFaces[script];
        system_[size_t(script)] = MakeFont(entry.systemFace, entry.systemPixelHeight);
    }
}

const QFont* ScriptFonts::Own(int script) {
    if (script < 0 || script >= kScripts || !library_) return nullptr;
    auto& own = own_[size_t(script)];
    if (!tried_[size_t(script)]) {
        // Set before the attempt, so a face that fails is not tried again at each request; Release
        // clears it.
        tried_[size_t(script)] = true;
        const ScriptFace& entry = kFaces[script];
        const QString file = QDir(folder_).filePath(QString::fromLatin1(entry.file));
        // A face that cannot be made available leaves the script without its own font.
        if (library_->AddFace(file, QString::fromLatin1(entry.face)))
            own = MakeFont(entry.face, entry.ownPixelHeight);
    }
    // The pointer leads into `own_` and is good only until Release or the next Create.
    return own ? &*own : nullptr;
}

void ScriptFonts::Release() {
    // The fonts go before the faces they were made from are withdrawn.
    for (auto& font : own_)
        font.reset();
    tried_.fill(false);
    for (auto& font : system_)
        font.reset();
    if (!library_) return;
    for (int script : kReleaseOrder) {
        const ScriptFace& entry = kFaces[script];
        // This runs for every script, even one whose face was never asked for, with the same path
        // and family name as in Own.
        library_->RemoveFace(QDir(folder_).filePath(QString::fromLatin1(entry.file)),
                             QString::fromLatin1(entry.face));
    }
    library_.reset();
}

const QFont* ScriptFonts::ForScript(int script) const {
    if (script < 0 || script >= kScripts) return nullptr;
    // Nothing is loaded here: with system fonts off, a script has a font only after Own has
    // succeeded for it.
    const auto& font = UseSystemFonts ? system_[size_t(script)] : own_[size_t(script)];
    return font ? &*font : nullptr;
}

}  // namespace mondaro
