#pragma once

#include <QString>

#include <map>
#include <utility>

#include "MappedFile.h"

namespace mondaro {

// Makes the program's own TrueType faces available to the application by file and face name,
// and withdraws them again. Needs a QGuiApplication. Whatever is still added when the library is
// destroyed is withdrawn then. The toolkit reads a face from the file's mapping, which is kept
// while the face is added: a face is not copied into memory of the program's own.
class FontLibrary {
public:
    FontLibrary() = default;
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Adds the font file (relative names are taken from the current directory). Succeeds only
    // when the file's family is exactly `face`; a file of another family is withdrawn again.
    // Adding the same file and face twice keeps one copy and succeeds.
    bool AddFace(const QString& file, const QString& face);

    // Withdraws a face added with the same file and face name; anything else is ignored.
    void RemoveFace(const QString& file, const QString& face);

    bool HasFace(const QString& file, const QString& face) const;

private:
    struct Added {
        int id = -1;  // the toolkit's application font id
        MappedFile bytes;
    };
    std::map<std::pair<QString, QString>, Added> added_;  // by (file, face)
};

}  // namespace mondaro
