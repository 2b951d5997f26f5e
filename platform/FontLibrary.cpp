#include "FontLibrary.h"

#include <QFontDatabase>
#include <QStringList>

#include "MappedFile.h"

namespace mondaro {

FontLibrary::~FontLibrary() {
    for (const auto& [key, added] : added_)
        QFontDatabase::removeApplicationFont(added.id);
}

bool FontLibrary::AddFace(const QString& file, const QString& face) {
    if (HasFace(file, face)) return true;
    // Read here, as a regular file only: the toolkit would wait for ever on a pipe in its place.
    MappedFile bytes;
    if (!bytes.Open(file.toStdString())) return false;
    // Not copied: the mapping stays until the face is withdrawn.
    const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
        reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    if (id < 0) return false;
    if (!QFontDatabase::applicationFontFamilies(id).contains(face, Qt::CaseSensitive)) {
        QFontDatabase::removeApplicationFont(id);
        return false;
    }
    added_.emplace(std::make_pair(file, face), Added{id, std::move(bytes)});
    return true;
}

void FontLibrary::RemoveFace(const QString& file, const QString& face) {
    auto found = added_.find({file, face});
    if (found == added_.end()) return;
    QFontDatabase::removeApplicationFont(found->second.id);
    added_.erase(found);
}

bool FontLibrary::HasFace(const QString& file, const QString& face) const {
    return added_.count({file, face}) != 0;
}

}  // namespace mondaro
