#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "SettingsValues.h"

namespace mondaro {

// The settings kept in the per-user configuration file (an INI file as the toolkit's settings
// store writes it), sections "Settings" and "Language", read and written by the program itself
// (IniText): a value is only ever plain text.
class SettingsFile {
public:
    // The program's own file: the per-user configuration folder, organisation kMakerName.
    static QString DefaultPath();

    // The largest file read: the program's own takes a few hundred bytes.
    static constexpr size_t kMaxBytes = size_t(1) << 20;

    // Reads the values of `path`. A missing file, a missing key, a value of the wrong type or
    // out of its range gives that value's default; so does a damaged file, for what cannot be
    // read. A file that is there but cannot be used (userfile::Read) gives the defaults, and
    // `problem` says which and why. `dictionaryLanguages` are the languages of the keyboard
    // rows (0 for none): a row without a language has choice 0, and the direction is always a
    // pair of the first two. Until the user has chosen one, the interface language is
    // `unsavedInterfaceLanguage`.
    static SettingsValues Load(const QString& path, const std::array<int, 3>& dictionaryLanguages,
                               std::string* problem = nullptr,
                               int unsavedInterfaceLanguage = kEnglish);
    static SettingsValues Read(std::string_view bytes,
                               const std::array<int, 3>& dictionaryLanguages,
                               int unsavedInterfaceLanguage = kEnglish);

    // Whether the folder of `path`, where it exists, is the user's own (userfile::IsOwnFolder);
    // false with `why` when someone else may choose what is read there.
    static bool FolderIsUsable(const QString& path, std::string& why);

    // Writes section "Settings" of `path` and keeps section "Language" as it was, line for line.
    // The new file is written beside the old one and renamed over it once it is known to be
    // whole, so a failure (a full disk among others) leaves the old file as it was; a file that
    // cannot be read is not replaced. False when the file
    // could not be replaced; `error` then names the file and why.
    static bool Save(const QString& path, const SettingsValues& values,
                     std::string* error = nullptr);
};

}  // namespace mondaro
