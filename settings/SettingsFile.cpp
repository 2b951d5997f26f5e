#include "SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <utility>
#include <vector>

#include "IniText.h"
#include "Language.h"
#include "ProductName.h"
#include "UserFile.h"

namespace mondaro {

namespace {

constexpr char kSettings[] = "Settings";
constexpr char kLanguage[] = "Language";

// An integer value of section "Settings", or `fallback` when it is missing or is no 32-bit
// integer.
int IntValue(const IniText& file, const char* key, int fallback) {
    const std::optional<std::string> text = file.Value(kSettings, key);
    const std::optional<int> number = text ? ParseInt32(*text) : std::nullopt;
    return number.value_or(fallback);
}

// The values of section "Settings" in the order they are written.
std::vector<std::pair<const char*, int>> SettingsSection(const SettingsValues& values) {
    return {{"Logo", values.logo ? 1 : 0},     {"Interface", values.interfaceLanguage},
            {"Crib", values.crib ? 1 : 0},     {"Source", values.source},
            {"Target", values.target},         {"KBVirt", values.kbVirt ? 1 : 0},
            {"KB1", values.keyboardChoice[0]}, {"KB2", values.keyboardChoice[1]},
            {"KB3", values.keyboardChoice[2]}};
}

bool Fail(std::string* error, const QString& path, const char* why) {
    if (error) *error = path.toStdString() + ": " + why;
    return false;
}

}  // namespace

QString SettingsFile::DefaultPath() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(kMakerName),
                     QString::fromLatin1(kProductName))
        .fileName();
}

SettingsValues SettingsFile::Load(const QString& path,
                                  const std::array<int, 3>& dictionaryLanguages,
                                  std::string* problem, int unsavedInterfaceLanguage) {
    const userfile::ReadResult file = userfile::Read(path.toStdString(), kMaxBytes);
    if (file.status == userfile::ReadResult::Status::Unusable && problem) *problem = file.error;
    return Read(file.bytes, dictionaryLanguages, unsavedInterfaceLanguage);
}

SettingsValues SettingsFile::Read(std::string_view bytes,
                                  const std::array<int, 3>& dictionaryLanguages,
                                  int unsavedInterfaceLanguage) {
    const IniText settings(bytes);
    SettingsValues values;
    const int language = IntValue(settings, "Interface", unsavedInterfaceLanguage);
    // A stored 0 reads as English; so does a code that no table has.
    values.interfaceLanguage = LanguageRecordOf(language) != nullptr ? language : kEnglish;
    values.emptyTranslationText =
        QString::fromStdString(settings.Value(kLanguage, "0").value_or(std::string()));
    values.logo = IntValue(settings, "Logo", 1) != 0;
    // Any other number is no layer: the default stays.
    const int kbVirt = IntValue(settings, "KBVirt", values.kbVirt ? 1 : 0);
    if (kbVirt == 0 || kbVirt == 1) values.kbVirt = kbVirt == 1;
    const char* choices[] = {"KB1", "KB2", "KB3"};
    for (size_t row = 0; row < 3; ++row) {
        // A choice without a row in its list is kept: it selects nothing and posts no mode.
        values.keyboardChoice[row] =
            dictionaryLanguages[row] == 0
                ? 0
                : IntValue(settings, choices[row], values.keyboardChoice[row]);
    }
    values.crib = IntValue(settings, "Crib", 0) != 0;
    values.followScript = IntValue(settings, "FollowScript", 1) != 0;

    const int first = dictionaryLanguages[0];
    const int second = dictionaryLanguages[1];
    int source = IntValue(settings, "Source", first);
    int target = IntValue(settings, "Target", second);
    if (source == 0) source = first;
    if (target == 0) target = second;
    // Only the dictionary's own two directions can be shown; anything else starts as the first.
    const auto isDictionaryLanguage = [&](int code) { return code == first || code == second; };
    if (source == target || !isDictionaryLanguage(source) || !isDictionaryLanguage(target)) {
        source = first;
        target = second;
    }
    values.source = source;
    values.target = target;
    return values;
}

bool SettingsFile::FolderIsUsable(const QString& path, std::string& why) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    return !folder.exists() || userfile::IsOwnFolder(folder.filePath().toStdString(), why);
}

bool SettingsFile::Save(const QString& path, const SettingsValues& values, std::string* error) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) return Fail(error, path, "its folder cannot be made");
    std::string why;
    if (!userfile::IsOwnFolder(info.absolutePath().toStdString(), why)) {
        if (error) *error = why;
        return false;
    }
    const userfile::ReadResult old = userfile::Read(path.toStdString(), kMaxBytes);
    if (old.status == userfile::ReadResult::Status::Unusable) {
        if (error) *error = old.error + "; it is kept as it is";
        return false;
    }
    std::string text = IniText(old.bytes).SectionText(kLanguage);
    if (!text.empty() && !text.ends_with("\n\n")) text += '\n';
    text += std::string("[") + kSettings + "]\n";
    for (const auto& [name, value] : SettingsSection(values))
        text += IniText::Line(name, value);
    // Written only when turned off, so that a file with the other defaults stays as it was.
    if (!values.followScript) text += IniText::Line("FollowScript", 0);
    if (userfile::Replace(path.toStdString(), text, why)) return true;
    if (error) *error = why;
    return false;
}

}  // namespace mondaro
