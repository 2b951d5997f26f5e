#include "PronunciationTable.h"

#include <gtest/gtest.h>

#include "BigEndian.h"
#include "PronunciationFormat.h"
#include "PronunciationTableWriter.h"
#include "TempDir.h"

using namespace mondaro;

namespace {

const std::string kHouse = "h\u02C8a\u028As";  // hˈaʊs
const std::string kSpiti = "\u02C8spi.ti";     // ˈspi.ti

class PronunciationTableTest : public testing::Test {
protected:
    std::string WriteTexts(const std::array<std::vector<std::string>, 2>& texts) {
        PronunciationTableWriter writer;
        EXPECT_TRUE(writer.Write(dir_.File("ipa.bin"), texts)) << writer.error();
        return dir_.File("ipa.bin");
    }
    // The file's bytes with a header of these counts and these offsets, then the texts.
    std::string WriteRaw(uint32_t count1, uint32_t count2, const std::vector<uint32_t>& offsets,
                         const std::string& texts) {
        std::vector<uint8_t> bytes(std::begin(pronunciation::kMagic),
                                   std::end(pronunciation::kMagic));
        AppendBigEndian(bytes, count1, 4);
        AppendBigEndian(bytes, count2, 4);
        for (uint32_t offset : offsets)
            AppendBigEndian(bytes, offset, 4);
        bytes.insert(bytes.end(), texts.begin(), texts.end());
        return dir_.Write("ipa.bin", bytes);
    }
    TempDir dir_;
};

TEST_F(PronunciationTableTest, ReadsBackWhatWasWrittenForBothLanguages) {
    PronunciationTable table;
    ASSERT_TRUE(table.Open(WriteTexts({{{"", kHouse, "w\u02C8\u025Bn"}, {kSpiti, ""}}})));
    EXPECT_EQ(table.Count(0), 3u);
    EXPECT_EQ(table.Count(1), 2u);
    EXPECT_EQ(table.Pronunciation(1, 0), "");
    EXPECT_EQ(table.Pronunciation(2, 0), kHouse);
    EXPECT_EQ(table.Pronunciation(3, 0), "w\u02C8\u025Bn");
    EXPECT_EQ(table.Pronunciation(1, 1), kSpiti);
    EXPECT_EQ(table.Pronunciation(2, 1), "");
    // Outside either list, or a language that is none.
    for (auto [entry, language] : {std::pair{0, 0}, {4, 0}, {3, 1}, {-1, 1}, {1, 2}, {1, -1}})
        EXPECT_EQ(table.Pronunciation(entry, language), "") << entry << " " << language;
}

TEST_F(PronunciationTableTest, EmptyListsAreAValidFile) {
    PronunciationTable table;
    ASSERT_TRUE(table.Open(WriteTexts({})));
    EXPECT_EQ(table.Count(0), 0u);
    EXPECT_EQ(table.Pronunciation(1, 0), "");
}

TEST_F(PronunciationTableTest, WriterRefusesATextLongerThanTheFileHolds) {
    PronunciationTableWriter writer;
    EXPECT_FALSE(writer.Write(dir_.File("ipa.bin"),
                              {{{std::string(pronunciation::kMaxTextBytes + 1, 'a')}, {}}}));
    EXPECT_NE(writer.error().find("longer"), std::string::npos) << writer.error();
}

TEST_F(PronunciationTableTest, RefusesFilesThatAreNoneOrCutShort) {
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"another magic", {'M', 'D', 'I', 'P', 'A', 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"header cut", {'M', 'D', 'I', 'P', 'A', 0, 0, 1, 0, 0}},
        // One entry claimed, but no room for its offsets.
        {"offsets cut", {'M', 'D', 'I', 'P', 'A', 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Counts so large that their offsets would wrap a 32-bit sum.
        {"huge counts",
         {'M', 'D', 'I', 'P', 'A', 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        dir_.Write("ipa.bin", c.bytes);
        PronunciationTable table;
        EXPECT_FALSE(table.Open(dir_.File("ipa.bin"))) << c.what;
        EXPECT_NE(table.error().find("ipa.bin"), std::string::npos) << c.what;
    }
    PronunciationTable table;
    EXPECT_FALSE(table.Open(dir_.File("missing.bin")));
    EXPECT_NE(table.error().find("missing.bin"), std::string::npos);
}

TEST_F(PronunciationTableTest, AFailedOpenKeepsTheTableItHad) {
    PronunciationTable table;
    ASSERT_TRUE(table.Open(WriteTexts({{{kHouse}, {}}})));
    EXPECT_FALSE(table.Open(dir_.File("missing.bin")));
    EXPECT_EQ(table.Pronunciation(1, 0), kHouse);
}

// Offsets that a damaged file holds give no text rather than bytes from outside the texts.
TEST_F(PronunciationTableTest, DamagedOffsetsGiveNothingForTheirEntry) {
    // Language 1: "ab" then a falling pair, then a text past the end; language 2: "cd".
    PronunciationTable table;
    ASSERT_TRUE(table.Open(WriteRaw(3, 1, {0, 2, 1, 99, 2, 4}, "abcd")));
    EXPECT_EQ(table.Pronunciation(1, 0), "ab");
    EXPECT_EQ(table.Pronunciation(2, 0), "");  // 2 .. 1 falls
    EXPECT_EQ(table.Pronunciation(3, 0), "");  // 1 .. 99 leaves the file
    EXPECT_EQ(table.Pronunciation(1, 1), "cd");
    // A pair that spans more than one pronunciation may hold.
    const std::string longText(pronunciation::kMaxTextBytes + 1, 'a');
    ASSERT_TRUE(table.Open(WriteRaw(1, 0, {0, uint32_t(longText.size()), 0}, longText)));
    EXPECT_EQ(table.Pronunciation(1, 0), "");
}

}  // namespace
