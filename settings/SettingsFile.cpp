#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <filesystem>
#include <utility>
#include <vector>

#include "Language.h"

namespace mondaro {

namespace {

constexpr char kOrganisation[] = "Palvex";
constexpr char kApplication[] = "Mondaro Dictionary English-Greek";
constexpr char kSettings[] = "Settings";
constexpr char kLanguage[] = "Language";

// An integer value, or `fallback` when it is missing or is no 32-bit integer.
int IntValue(const QSettings& settings, const QString& key, int fallback) {
    const QVariant value = settings.value(key);
    if (!value.isValid()) return fallback;
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : fallback;
}

QString SettingsKey(const char* name) {
    return QString::fromLatin1(kSettings) + QLatin1Char('/') + QString::fromLatin1(name);
}

// The values of section "Settings" in the order they are written.
std::vector<std::pair<const char*, int>> SettingsSection(const SettingsValues& values) {
    return {{"Logo", values.logo},
            {"Interface", values.interfaceLanguage},
            {"Crib", values.crib},
            {"Source", values.source},
            {"Target", values.target},
            {"KBVirt", values.kbVirt},
            {"KB1", values.keyboardChoice[0]},
            {"KB2", values.keyboardChoice[1]},
            {"KB3", values.keyboardChoice[2]}};
}

// The toolkit reports a write as done even when the disk filled up before its last bytes,
// leaving a short file. Section "Settings" comes last in the file, so a file that holds all
// of its lines was written whole.
bool HoldsSettingsSection(const QString& path, const SettingsValues& values) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    const qsizetype section = bytes.indexOf("[Settings]\n");
    if (section < 0) return false;
    for (const auto& [name, value] : SettingsSection(values)) {
        const QByteArray line = '\n' + QByteArray(name) + '=' + QByteArray::number(value) + '\n';
        if (bytes.indexOf(line, section) < 0) return false;
    }
    return true;
}

bool Fail(std::string* error, const QString& path, const char* why) {
    if (error) *error = path.toStdString() + ": " + why;
    return false;
}

}  // namespace

QString SettingsFile::DefaultPath() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromLatin1(kOrganisation), QString::fromLatin1(kApplication))
        .fileName();
}

SettingsValues SettingsFile::Load(const QString& path,
                                  const std::array<int, 3>& dictionaryLanguages) {
    QSettings settings(path, QSettings::IniFormat);
    return Read(settings, dictionaryLanguages);
}

SettingsValues SettingsFile::Read(QSettings& settings,
                                  const std::array<int, 3>& dictionaryLanguages) {
    SettingsValues values;
    const int language = IntValue(settings, SettingsKey("Interface"), 1);
    // A stored 0 reads as English; so does a code that no table has.
    values.interfaceLanguage =
        language >= kFirstLanguage && language <= kLastLanguage ? language : 1;
    values.emptyTranslationText =
        settings.value(QString::fromLatin1(kLanguage) + QStringLiteral("/0")).toString();
    values.logo = IntValue(settings, SettingsKey("Logo"), 1) == 0 ? 0 : 1;
    const int kbVirt = IntValue(settings, SettingsKey("KBVirt"), values.kbVirt);
    if (kbVirt == 0 || kbVirt == 1) values.kbVirt = kbVirt;
    const char* choices[] = {"KB1", "KB2", "KB3"};
    for (size_t row = 0; row < 3; ++row) {
        // A choice without a row in its list is kept: it selects nothing and posts no mode.
        values.keyboardChoice[row] =
            dictionaryLanguages[row] == 0
                ? 0
                : IntValue(settings, SettingsKey(choices[row]), values.keyboardChoice[row]);
    }
    values.crib = IntValue(settings, SettingsKey("Crib"), 0) != 0 ? 1 : 0;

    const int first = dictionaryLanguages[0];
    const int second = dictionaryLanguages[1];
    int source = IntValue(settings, SettingsKey("Source"), first);
    int target = IntValue(settings, SettingsKey("Target"), second);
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

bool SettingsFile::Save(const QString& path, const SettingsValues& values, std::string* error) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) return Fail(error, path, "its folder cannot be made");
    // The new file, beside the old one so that the rename stays on one file system; removed
    // unless it replaced the old one.
    QTemporaryFile replacement(path + QStringLiteral(".XXXXXX"));
    if (!replacement.open()) return Fail(error, path, "no file can be created beside it");
    replacement.close();
    {
        QSettings written(replacement.fileName(), QSettings::IniFormat);
        const QSettings old(path, QSettings::IniFormat);
        const QString language = QString::fromLatin1(kLanguage) + QLatin1Char('/');
        for (const QString& key : old.allKeys())
            if (key.startsWith(language)) written.setValue(key, old.value(key));
        for (const auto& [name, value] : SettingsSection(values))
            written.setValue(SettingsKey(name), value);
        written.sync();
        if (written.status() != QSettings::NoError)
            return Fail(error, path, "the new settings could not be written");
    }
    if (!HoldsSettingsSection(replacement.fileName(), values))
        return Fail(error, path, "the new settings could not be written whole (is the disk full?)");
    std::error_code failure;
    std::filesystem::rename(replacement.fileName().toStdString(), path.toStdString(), failure);
    if (failure) return Fail(error, path, failure.message().c_str());
    return true;
}

}  // namespace mondaro
