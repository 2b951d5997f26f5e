#include "InterfaceLanguages.h"

#include <array>

#include "Language.h"

namespace mondaro {

namespace {

constexpr int kWesternScript = 2;

// By code 1 to 24; the mark selects font and alignment, the rest is the name as the list shows
// it. Codes 22 to 24 have no entry.
constexpr std::array<const char*, kLastLanguage> kNameTable = {
    "1English",          "1Français", "2Русский", "1Deutsch", "1Български", "8العربية",
    "1Português(Bras.)", "3Magyar",   "3Čeština", "3Polski",  "7Türkçe",    "4Latviešu",
    "1Italiano",         "5",         "1Espanol", "3Srpski",  "6Ελληνική",  "3Română",
    "3Shqipe",           "",          "1Svenska", "",         "",           ""};

// The ISO 639-1 code of each interface language; Brazilian Portuguese stands for every
// Portuguese, the Latin-script Serbian for every Serbian.
struct LocaleLanguage {
    const char* iso;
    int code;
};
constexpr std::array<LocaleLanguage, 21> kLocaleLanguages = {{
    {"en", 1},  {"fr", 2},  {"ru", 3},  {"de", 4},  {"bg", 5},  {"ar", 6},  {"pt", 7},
    {"hu", 8},  {"cs", 9},  {"pl", 10}, {"tr", 11}, {"lv", 12}, {"it", 13}, {"he", 14},
    {"es", 15}, {"sr", 16}, {"el", 17}, {"ro", 18}, {"sq", 19}, {"sv", 21}, {"iw", 14},
}};

// "el" of "el-GR", "el_GR.UTF-8" or "el@euro", lower-cased.
QString LanguagePartOf(const QString& localeName) {
    qsizetype end = 0;
    while (end < localeName.size() && localeName.at(end).isLetter())
        ++end;
    return localeName.left(end).toLower();
}

}  // namespace

int InterfaceLanguageForLocales(const QStringList& localeNames) {
    for (const QString& name : localeNames) {
        const QString language = LanguagePartOf(name);
        for (const LocaleLanguage& known : kLocaleLanguages) {
            if (language == QLatin1String(known.iso) && IsOfferedInterfaceLanguage(known.code))
                return known.code;
        }
    }
    return kEnglish;
}

bool IsOfferedInterfaceLanguage(int language) {
    return language >= kFirstLanguage && language <= kLastLanguage &&
           (kAvailableInterfaceLanguages >> (language - 1) & 1) != 0;
}

int LanguageToListIndex(int language) {
    if (language <= 0) return -1;
    int offered = 0;
    for (int code = kFirstLanguage; code <= language && code <= kLastLanguage; ++code)
        if (IsOfferedInterfaceLanguage(code)) ++offered;
    return offered - 1;
}

int ListIndexToLanguage(int row) {
    if (row < 0) return -1;
    for (int code = kFirstLanguage; code <= kLastLanguage; ++code)
        if (IsOfferedInterfaceLanguage(code) && row-- == 0) return code;
    return -1;
}

QString LanguageNameEntry(int language) {
    if (language < kFirstLanguage || language > kLastLanguage) return {};
    return QString::fromUtf8(kNameTable[static_cast<size_t>(language - 1)]);
}

ListItemStyle StyleOfScriptMark(QChar mark) {
    switch (mark.unicode()) {
        case '2':
            return {1, false};  // Cyrillic
        case '3':
            return {0, false};  // Central European
        case '4':
            return {7, false};  // Baltic
        case '5':
            return {5, true};  // Hebrew
        case '6':
            return {3, false};  // Greek
        case '7':
            return {4, false};  // Turkish
        case '8':
            return {6, true};  // Arabic
        case '9':
            return {8, false};  // Vietnamese
        default:
            return {kWesternScript, false};
    }
}

}  // namespace mondaro
