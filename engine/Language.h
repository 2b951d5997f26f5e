#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mondaro {

// The program's language codes (1 to 24), shared by the dictionary and the interface languages.
// The dictionary uses two of them: language 1 and language 2 of the data files.
inline constexpr int kEnglish = 1;
inline constexpr int kGreek = 17;

inline constexpr int kFirstLanguage = 1;
inline constexpr int kLastLanguage = 24;

// Code-page classes: the single-byte code page a language's text is stored in, 1250 + class.
// They also number the scripts whose fonts the program makes (0 to 8).
inline constexpr int kInvalidClass = -2;    // no language has this code
inline constexpr int kAsciiOnlyClass = -1;  // code page 1252, but no case rules above 0x7F
inline constexpr int kCentralEuropeanClass = 0;
inline constexpr int kCyrillicClass = 1;
inline constexpr int kWesternClass = 2;
inline constexpr int kGreekClass = 3;
inline constexpr int kTurkishClass = 4;
inline constexpr int kHebrewClass = 5;
inline constexpr int kArabicClass = 6;
inline constexpr int kBalticClass = 7;
inline constexpr int kVietnameseClass = 8;
inline constexpr int kCodePageClassCount = 9;

// The code page of a class; ASCII-only text is stored as Western.
constexpr int CodePageOfClass(int codePageClass) {
    return codePageClass >= 0 ? 1250 + codePageClass : 1250 + kWesternClass;
}

enum class ReadingDirection : uint8_t { LeftToRight, RightToLeft };

// The script a language's name is drawn in where the list of interface languages shows it: the
// font (a code-page class) and the alignment of the name. The values are the digits that mark
// a name in the interface languages' name table; None is a code without a name.
enum class ScriptMark : uint8_t {
    None = 0,
    Western = 1,
    Cyrillic = 2,
    CentralEuropean = 3,
    Baltic = 4,
    Hebrew = 5,
    Greek = 6,
    Turkish = 7,
    Arabic = 8,
    Vietnamese = 9,
};

struct ScriptStyle {
    int codePageClass;
    ReadingDirection direction;
};

constexpr ScriptStyle StyleOfScript(ScriptMark script) {
    switch (script) {
        case ScriptMark::Cyrillic:
            return {kCyrillicClass, ReadingDirection::LeftToRight};
        case ScriptMark::CentralEuropean:
            return {kCentralEuropeanClass, ReadingDirection::LeftToRight};
        case ScriptMark::Baltic:
            return {kBalticClass, ReadingDirection::LeftToRight};
        case ScriptMark::Hebrew:
            return {kHebrewClass, ReadingDirection::RightToLeft};
        case ScriptMark::Greek:
            return {kGreekClass, ReadingDirection::LeftToRight};
        case ScriptMark::Turkish:
            return {kTurkishClass, ReadingDirection::LeftToRight};
        case ScriptMark::Arabic:
            return {kArabicClass, ReadingDirection::RightToLeft};
        case ScriptMark::Vietnamese:
            return {kVietnameseClass, ReadingDirection::LeftToRight};
        case ScriptMark::None:
        case ScriptMark::Western:
            break;
    }
    return {kWesternClass, ReadingDirection::LeftToRight};
}

// Everything the program knows of one language code. Every layer reads these records: the
// engine its code page, the controls its reading direction, the interface its name, font and
// whether the Properties list offers it, the start-up which desktop locales choose it.
struct LanguageRecord {
    int code;
    int codePageClass;
    ReadingDirection direction;
    bool offered;           // an interface language the Properties list shows
    ScriptMark listScript;  // how that list draws the name
    std::string_view name;  // the language's own name, UTF-8, as the list shows it
    // The ISO 639 language codes of the desktop locales that choose this interface language.
    std::array<std::string_view, 2> localeLanguages;

    constexpr int CodePage() const { return CodePageOfClass(codePageClass); }
    constexpr bool RightToLeft() const { return direction == ReadingDirection::RightToLeft; }
    // The script whose font draws the interface in this language: ASCII-only is Western.
    constexpr int InterfaceFontClass() const {
        return codePageClass < 0 ? kWesternClass : codePageClass;
    }
};

namespace languagetable {

constexpr ReadingDirection kLtr = ReadingDirection::LeftToRight;
constexpr ReadingDirection kRtl = ReadingDirection::RightToLeft;
constexpr bool kOffered = true;
constexpr bool kNotOffered = false;

// By code. Portuguese of any country chooses the Brazilian texts, Serbian in either script the
// Latin one. Bulgarian, not offered, keeps the Western mark of its name. Codes 20, 22, 23 and 24
// are reserved: no texts, no name, no locale.
inline constexpr std::array<LanguageRecord, kLastLanguage> kRecords = {{
    {1, kAsciiOnlyClass, kLtr, kOffered, ScriptMark::Western, "English", {"en"}},
    {2, kWesternClass, kLtr, kOffered, ScriptMark::Western, "Français", {"fr"}},
    {3, kCyrillicClass, kLtr, kOffered, ScriptMark::Cyrillic, "Русский", {"ru"}},
    {4, kWesternClass, kLtr, kOffered, ScriptMark::Western, "Deutsch", {"de"}},
    {5, kCyrillicClass, kLtr, kNotOffered, ScriptMark::Western, "Български", {"bg"}},
    {6, kArabicClass, kRtl, kOffered, ScriptMark::Arabic, "العربية", {"ar"}},
    {7, kWesternClass, kLtr, kOffered, ScriptMark::Western, "Português(Bras.)", {"pt"}},
    {8, kCentralEuropeanClass, kLtr, kOffered, ScriptMark::CentralEuropean, "Magyar", {"hu"}},
    {9, kCentralEuropeanClass, kLtr, kOffered, ScriptMark::CentralEuropean, "Čeština", {"cs"}},
    {10, kCentralEuropeanClass, kLtr, kOffered, ScriptMark::CentralEuropean, "Polski", {"pl"}},
    {11, kTurkishClass, kLtr, kOffered, ScriptMark::Turkish, "Türkçe", {"tr"}},
    {12, kBalticClass, kLtr, kOffered, ScriptMark::Baltic, "Latviešu", {"lv"}},
    {13, kWesternClass, kLtr, kOffered, ScriptMark::Western, "Italiano", {"it"}},
    {14, kHebrewClass, kRtl, kNotOffered, ScriptMark::Hebrew, "", {"he", "iw"}},
    {15, kWesternClass, kLtr, kOffered, ScriptMark::Western, "Espanol", {"es"}},
    {16, kCentralEuropeanClass, kLtr, kOffered, ScriptMark::CentralEuropean, "Srpski", {"sr"}},
    {17, kGreekClass, kLtr, kOffered, ScriptMark::Greek, "Ελληνική", {"el"}},
    {18, kCentralEuropeanClass, kLtr, kOffered, ScriptMark::CentralEuropean, "Română", {"ro"}},
    {19, kCentralEuropeanClass, kLtr, kOffered, ScriptMark::CentralEuropean, "Shqipe", {"sq"}},
    {20, kWesternClass, kLtr, kNotOffered, ScriptMark::None, "", {}},
    {21, kWesternClass, kLtr, kOffered, ScriptMark::Western, "Svenska", {"sv"}},
    {22, kAsciiOnlyClass, kLtr, kNotOffered, ScriptMark::None, "", {}},
    {23, kVietnameseClass, kLtr, kNotOffered, ScriptMark::None, "", {}},
    {24, kArabicClass, kRtl, kNotOffered, ScriptMark::None, "", {}},
}};

}  // namespace languagetable

inline constexpr const std::array<LanguageRecord, kLastLanguage>& kLanguageRecords =
    languagetable::kRecords;

// A record's place is its code: the look-up below relies on it.
constexpr bool RecordsStandAtTheirCodes() {
    for (size_t i = 0; i < kLanguageRecords.size(); ++i)
        if (kLanguageRecords[i].code != kFirstLanguage + static_cast<int>(i)) return false;
    return true;
}
static_assert(RecordsStandAtTheirCodes());

// The record of a code; nullptr for a code outside 1 to 24.
constexpr const LanguageRecord* LanguageRecordOf(int code) {
    if (code < kFirstLanguage || code > kLastLanguage) return nullptr;
    return &kLanguageRecords[static_cast<size_t>(code - kFirstLanguage)];
}

// Text of a code without a record is read left to right.
constexpr bool IsRightToLeftLanguage(int code) {
    const LanguageRecord* record = LanguageRecordOf(code);
    return record != nullptr && record->RightToLeft();
}

}  // namespace mondaro
