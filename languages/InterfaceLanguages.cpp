/*
 * Matches the user's locales to an offered interface language and converts between language codes
 * and rows of the language list. Both conversions walk the codes in increasing order and count
 * only those in the offered mask, so they agree on the row of each offered code.
 */
#include "InterfaceLanguages.h"

#include <string_view>

#include "Language.h"

namespace mondaro {

namespace {

// "el" of "el-GR", "el_GR.UTF-8" or "el@euro", lower-cased.
QString LanguagePartOf(const QString& localeName) {
    qsizetype end = 0;
    while (end < localeName.size() && localeName.at(end).isLetter())
        ++end;
    return localeName.left(end).toLower();
}

}  // namespace

int InterfaceLanguageForLocales(const QStringList& localeNames) {
    // Names form the outer loop, so the user's order of preference outranks the order of the
    // records.
    for (const QString& name : localeNames) {
        const QString language = LanguagePartOf(name);
        for (const LanguageRecord& record : kLanguageRecords) {
            if (!record.offered) continue;
            // The empty check keeps a name without leading letters from matching an empty slot.
            for (std::string_view iso : record.localeLanguages)
                if (!iso.empty() && language == QLatin1String(iso)) return record.code;
        }
    }
    return kEnglish;
}

bool IsOfferedInterfaceLanguage(int language) {
    // The record check comes first because it keeps the shift count within the valid codes.
    return LanguageRecordOf(language) != nullptr &&
           (kAvailableInterfaceLanguages >> (language - kFirstLanguage) & 1) != 0;
}

int LanguageToListIndex(int language) {
    if (language <= 0) return -1;
    int offered = 0;
    // With mask 0x17DFEF code 5 is not offered: codes 4 and 5 both give row 3, and code 6 gives
    // row 4.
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
    const LanguageRecord* record = LanguageRecordOf(language);
    if (record == nullptr || record->listScript == ScriptMark::None) return {};
    const QString name = QString::fromUtf8(record->name.data(), qsizetype(record->name.size()));
    return QString::number(static_cast<int>(record->listScript)) + name;
}

ListItemStyle StyleOfScriptMark(QChar mark) {
    // A character that is no digit falls outside the range tested below: 'A' gives 17, hence
    // Western.
    const int digit = mark.unicode() - '0';
    const ScriptMark script = digit >= static_cast<int>(ScriptMark::Western) &&
                                      digit <= static_cast<int>(ScriptMark::Vietnamese)
                                  ? static_cast<ScriptMark>(digit)
                                  : ScriptMark::Western;
    const ScriptStyle style = StyleOfScript(script);
    return {style.codePageClass, style.direction == ReadingDirection::RightToLeft};
}

}  // namespace mondaro
