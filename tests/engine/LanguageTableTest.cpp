// The language records checked against each other, over every record: what one layer reads
// from a record must not contradict what another layer reads from it.
#include "Language.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace mondaro;

namespace {

// The direction of the script a code-page class writes, as the script marks give it.
ReadingDirection DirectionOfClass(int codePageClass) {
    for (int mark = int(ScriptMark::Western); mark <= int(ScriptMark::Vietnamese); ++mark) {
        const ScriptStyle style = StyleOfScript(ScriptMark(mark));
        if (style.codePageClass == codePageClass) return style.direction;
    }
    ADD_FAILURE() << "no script mark for class " << codePageClass;
    return ReadingDirection::LeftToRight;
}

}  // namespace

TEST(LanguageTable, EveryScriptMarkNamesItsOwnCodePageClass) {
    std::set<int> classes;
    for (int mark = int(ScriptMark::Western); mark <= int(ScriptMark::Vietnamese); ++mark)
        classes.insert(StyleOfScript(ScriptMark(mark)).codePageClass);
    EXPECT_EQ(classes.size(), size_t(kCodePageClassCount));
    EXPECT_EQ(*classes.begin(), 0);
    EXPECT_EQ(*classes.rbegin(), kCodePageClassCount - 1);
}

// A language written right to left has a right-to-left code page, and the other way round: the
// controls align by the one, the fonts and the clipboard follow the other.
TEST(LanguageTable, ReadingDirectionFollowsTheCodePage) {
    for (const LanguageRecord& record : kLanguageRecords)
        EXPECT_EQ(record.direction, DirectionOfClass(record.InterfaceFontClass()))
            << "code " << record.code;
}

// The Properties list draws an offered language's name in the font and direction that its
// interface then uses, and the desktop locale can choose it.
TEST(LanguageTable, OfferedLanguagesAreDrawnAsTheirInterface) {
    for (const LanguageRecord& record : kLanguageRecords) {
        if (!record.offered) continue;
        SCOPED_TRACE("code " + std::to_string(record.code));
        EXPECT_FALSE(record.name.empty());
        const ScriptStyle style = StyleOfScript(record.listScript);
        EXPECT_EQ(style.codePageClass, record.InterfaceFontClass());
        EXPECT_EQ(style.direction, record.direction);
        EXPECT_FALSE(record.localeLanguages[0].empty());
    }
}

// Locale languages are ISO 639 codes: two small letters, each naming one record.
TEST(LanguageTable, LocaleLanguagesAreUniqueIsoCodes) {
    std::set<std::string_view> seen;
    for (const LanguageRecord& record : kLanguageRecords) {
        for (std::string_view iso : record.localeLanguages) {
            if (iso.empty()) continue;
            EXPECT_EQ(iso.size(), 2u) << "code " << record.code;
            for (char c : iso)
                EXPECT_TRUE(c >= 'a' && c <= 'z') << "code " << record.code << ": " << iso;
            EXPECT_TRUE(seen.insert(iso).second) << iso << " twice";
        }
    }
}

TEST(LanguageTable, RecordsOfTheCodesOnly) {
    EXPECT_EQ(LanguageRecordOf(0), nullptr);
    EXPECT_EQ(LanguageRecordOf(kLastLanguage + 1), nullptr);
    EXPECT_EQ(LanguageRecordOf(kGreek)->code, kGreek);
    EXPECT_EQ(LanguageRecordOf(kGreek)->CodePage(), 1253);
    EXPECT_EQ(LanguageRecordOf(kEnglish)->CodePage(), 1252);
    for (int code : {6, 14, 24})
        EXPECT_TRUE(IsRightToLeftLanguage(code)) << code;
    for (int code : {-1, 0, 1, 17, 23, 25})
        EXPECT_FALSE(IsRightToLeftLanguage(code)) << code;
}
