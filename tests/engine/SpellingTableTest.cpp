#include "SpellingTable.h"

#include <gtest/gtest.h>

#include "BigEndian.h"
#include "SpellingFormat.h"
#include "SpellingTableWriter.h"
#include "TempDir.h"

using namespace mondaro;

namespace {

// Code page 1253 capitals: Η and Ή, ΑΛΛΑ's ΑΛΛΆ and ΆΛΛΑ.
const std::string kEta = "\xC7", kEtaAccented = "\xB9";
const std::string kBut = "\xC1\xCB\xCB\xA2", kOther = "\xA2\xCB\xCB\xC1";

class SpellingTableTest : public testing::Test {
protected:
    std::string WriteRows(const std::array<SpellingTableWriter::Rows, 2>& rows) {
        SpellingTableWriter writer;
        EXPECT_TRUE(writer.Write(dir_.File("spelling.bin"), rows)) << writer.error();
        return dir_.File("spelling.bin");
    }
    // A file of one Greek entry, 7, whose record is these bytes.
    std::string WriteRecord(const std::vector<uint8_t>& record) {
        std::vector<uint8_t> bytes(std::begin(spelling::kMagic), std::end(spelling::kMagic));
        AppendBigEndian(bytes, 0, 4);
        AppendBigEndian(bytes, 1, 4);
        AppendBigEndian(bytes, 7, 4);
        AppendBigEndian(bytes, 0, 4);
        bytes.insert(bytes.end(), record.begin(), record.end());
        return dir_.Write("spelling.bin", bytes);
    }
    TempDir dir_;
};

TEST_F(SpellingTableTest, ReadsBackEachEntrysSpellingsWithTheirPlaces) {
    SpellingTable table;
    ASSERT_TRUE(table.Open(WriteRows({{{{3, {{"CAFE", {0}}, {"CAF\xC9", {1, 2}}}}},
                                       {{2, {{kEta, {0, 2}}, {kEtaAccented, {1}}}},
                                        {40, {{kBut, {0}}, {kOther, {1, 3}}}},
                                        {41, {{kBut, {0}}, {kOther, {}, 12}}}}}})));
    EXPECT_EQ(table.Count(0), 1u);
    EXPECT_EQ(table.Count(1), 3u);
    EXPECT_EQ(table.EntryAt(0, 1), 2);
    EXPECT_EQ(table.EntryAt(1, 1), 40);
    EXPECT_EQ(table.Spellings(2, 1),
              (std::vector<SpellingSenses>{{kEta, {0, 2}}, {kEtaAccented, {1}}}));
    EXPECT_EQ(table.Senses(40, 1, kOther), (std::vector<int>{1, 3}));
    EXPECT_EQ(table.Senses(40, 1, kBut), std::vector<int>{0});
    EXPECT_EQ(table.Senses(3, 0, "CAF\xC9"), (std::vector<int>{1, 2}));
    // ΆΛΛΑ of entry 41 is the form of entry 12, and names none of 41's translations.
    EXPECT_EQ(table.FormOf(41, 1, kOther), 12);
    EXPECT_TRUE(table.Senses(41, 1, kOther).empty());
    EXPECT_EQ(table.Senses(41, 1, kBut), std::vector<int>{0});
    for (auto [entry, spelling] : {std::pair{41, kBut}, {40, kOther}, {41, kEta}, {12, kOther}})
        EXPECT_EQ(table.FormOf(entry, 1, spelling), 0) << entry;
    // A spelling the entry does not have, an entry not listed, a language that is none.
    EXPECT_TRUE(table.Senses(40, 1, kEta).empty());
    EXPECT_TRUE(table.Senses(3, 1, kEta).empty());
    for (auto [entry, language] : {std::pair{1, 1}, {42, 1}, {0, 1}, {-2, 1}, {2, 2}, {2, -1}})
        EXPECT_TRUE(table.Spellings(entry, language).empty()) << entry << " " << language;
    EXPECT_EQ(table.EntryAt(3, 1), 0);
}

TEST_F(SpellingTableTest, FindsEveryEntryOfALongList) {
    SpellingTableWriter::Rows rows;
    for (int entry = 5; entry < 5000; entry += 7)
        rows[entry] = {{std::to_string(entry), {entry % 250}}};
    SpellingTable table;
    ASSERT_TRUE(table.Open(WriteRows({{{}, rows}})));
    for (int entry = 1; entry < 5010; ++entry) {
        const bool listed = entry >= 5 && entry < 5000 && (entry - 5) % 7 == 0;
        EXPECT_EQ(table.Senses(entry, 1, std::to_string(entry)),
                  listed ? std::vector<int>{entry % 250} : std::vector<int>{})
            << entry;
    }
}

TEST_F(SpellingTableTest, WriterRefusesWhatTheFileCannotHold) {
    const struct {
        const char* what;
        SpellingTableWriter::Rows rows;
    } cases[] = {
        {"no entry", {{0, {{kEta, {0}}}}}},
        {"a long spelling", {{1, {{std::string(256, 'A'), {0}}}}}},
        {"a place past a byte", {{1, {{kEta, {256}}}}}},
        {"a place below the first", {{1, {{kEta, {-1}}}}}},
        {"too many places", {{1, {{kEta, std::vector<int>(256, 0)}}}}},
        {"too many spellings", {{1, std::vector<SpellingSenses>(256, {kEta, {0}})}}},
        {"a form of no entry", {{1, {{kEta, {}, -3}}}}},
    };
    for (const auto& c : cases) {
        SpellingTableWriter writer;
        EXPECT_FALSE(writer.Write(dir_.File("spelling.bin"), {{{}, c.rows}})) << c.what;
        EXPECT_NE(writer.error().find("spelling.bin"), std::string::npos) << c.what;
    }
}

TEST_F(SpellingTableTest, RefusesFilesThatAreNoneOrCutShort) {
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        // The earlier layout, whose spellings name no entry they are a form of.
        {"another magic", {'M', 'D', 'S', 'P', 'L', 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"header cut", {'M', 'D', 'S', 'P', 'L', 0, 0, 2, 0, 0}},
        {"index cut", {'M', 'D', 'S', 'P', 'L', 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
        // Counts so large that their index would wrap a 32-bit sum.
        {"huge counts",
         {'M', 'D', 'S', 'P', 'L', 0, 0, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        dir_.Write("spelling.bin", c.bytes);
        SpellingTable table;
        EXPECT_FALSE(table.Open(dir_.File("spelling.bin"))) << c.what;
        EXPECT_NE(table.error().find("spelling.bin"), std::string::npos) << c.what;
    }
    SpellingTable table;
    EXPECT_FALSE(table.Open(dir_.File("missing.bin")));
    EXPECT_NE(table.error().find("missing.bin"), std::string::npos);
    // A failed open keeps the table it had.
    ASSERT_TRUE(table.Open(WriteRows({{{}, {{2, {{kEta, {0}}}}}}})));
    EXPECT_FALSE(table.Open(dir_.File("missing.bin")));
    EXPECT_EQ(table.Senses(2, 1, kEta), std::vector<int>{0});
}

// A record that a damaged file cuts short, or whose offset points past the records, reads as no
// spellings rather than bytes from outside the file.
TEST_F(SpellingTableTest, ADamagedRecordGivesNoSpellings) {
    const struct {
        const char* what;
        std::vector<uint8_t> record;
    } cases[] = {
        {"no record", {}},
        {"a spelling count without spellings", {2, 1, 'A', 0, 0, 0, 0, 1, 0}},
        {"a spelling longer than the rest", {1, 9, 'A', 'B'}},
        {"the entry it is a form of cut short", {1, 1, 'A', 0, 0}},
        {"a form of an entry past any number", {1, 1, 'A', 0x80, 0, 0, 0, 0}},
        {"places cut short", {1, 1, 'A', 0, 0, 0, 0, 3, 0, 1}},
    };
    for (const auto& c : cases) {
        SpellingTable table;
        ASSERT_TRUE(table.Open(WriteRecord(c.record))) << c.what;
        EXPECT_TRUE(table.Spellings(7, 1).empty()) << c.what;
    }
    SpellingTable table;
    ASSERT_TRUE(table.Open(WriteRecord({1, 1, 'A', 0, 0, 0, 0, 2, 0, 1})));
    EXPECT_EQ(table.Senses(7, 1, "A"), (std::vector<int>{0, 1}));
}

}  // namespace
