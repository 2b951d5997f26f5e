/*
 * Converts language codes to rows of the language list and back, and supplies the names and styles
 * shown there. Both conversions count the codes set in kAvailableInterfaceLanguages, so a change
 * to that mask moves rows. StyleOfScriptMark takes the first character of a LanguageNameEntry
 * result.
 */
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

}  // namespace

// The range test has to come first: shifting by a negative or too large count is undefined.
bool IsOfferedInterfaceLanguage(int language) {
    return language >= kFirstLanguage && language <= kLastLanguage &&
           (kAvailableInterfaceLanguages >> (language - 1) & 1) != 0;
}

int LanguageToListIndex(int language) {
    if (language <= 0) return -1;
    int offered = 0;
    // Code 6 gives row 4, as codes 1 to 4 and 6 are offered and 5 is not. A code past the last one
    // gives row 17.
    for (int code = kFirstLanguage; code <= language && code <= kLastLanguage; ++code)
        if (IsOfferedInterfaceLanguage(code)) ++offered;
    return offered - 1;
}

int ListIndexToLanguage(int row) {
    if (row < 0) return -1;
    // Each offered code uses up one row: row 4 passes codes 1 to 4, skips 5 and returns 6.
    for (int code = kFirstLanguage; code <= kLastLanguage; ++code)
        if (IsOfferedInterfaceLanguage(code) && row-- == 0) return code;
    return -1;
}

QString LanguageNameEntry(int language) {
    // Only the range is tested, so code 5 gives its name although it is not offered.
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
