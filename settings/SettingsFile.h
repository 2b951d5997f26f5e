#pragma once

#include <QString>

#include <array>
#include <string>

#include "SettingsValues.h"

class QSettings;

namespace mondaro {

// The settings kept in the per-user configuration file (an INI file of the toolkit's settings
// store), sections "Settings" and "Language".
class SettingsFile {
public:
    // The program's own file: the per-user configuration folder, organisation "Palvex".
    static QString DefaultPath();

    // Reads the values of `path`. A missing file, a missing key, a value of the wrong type or
    // out of its range gives that value's default; so does a damaged file, for what cannot be
    // read. `dictionaryLanguages` are the languages of the keyboard rows (0 for none): a row
    // without a language has choice 0, and the direction is always a pair of the first two.
    static SettingsValues Load(const QString& path, const std::array<int, 3>& dictionaryLanguages);
    static SettingsValues Read(QSettings& settings, const std::array<int, 3>& dictionaryLanguages);

    // Writes section "Settings" of `path` and keeps section "Language" as it was. The new file
    // is written beside the old one and renamed over it once it is known to be whole, so a
    // failure (a full disk among others) leaves the old file as it was. False when the file
    // could not be replaced; `error` then names the file and why.
    static bool Save(const QString& path, const SettingsValues& values,
                     std::string* error = nullptr);
};

}  // namespace mondaro
