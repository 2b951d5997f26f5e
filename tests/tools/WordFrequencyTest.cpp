#include "WordFrequency.h"

#include <gtest/gtest.h>

#include "CodePageText.h"
#include "Language.h"
#include "TempDir.h"

using namespace mondaro;

namespace {

std::string Table(const TempDir& dir, const std::string& text) {
    return dir.Write("table.txt", std::vector<uint8_t>(text.begin(), text.end()));
}

std::string Greek(const std::string& utf8) {
    std::string bytes;
    EXPECT_TRUE(ToCodePage(utf8, kGreek, bytes)) << utf8;
    return bytes;
}

// Accents tell two Greek words apart; case does not; the stored form takes the better of the two.
TEST(WordFrequencyTest, RanksSpellingsApartAndTheirStoredFormByTheBetter) {
    TempDir dir;
    WordFrequency greek;
    std::string error;
    ASSERT_TRUE(greek.Load(Table(dir, "να\nδουλειά\n\nκαι\nδουλεία\n"), kGreek, error)) << error;
    EXPECT_EQ(greek.size(), 4u);
    EXPECT_EQ(greek.RankOf(Greek("δουλειά")), 2);
    EXPECT_EQ(greek.RankOf(Greek("δουλεία")), 4);
    EXPECT_EQ(greek.RankOf(Greek("ΔΟΥΛΕΊΑ")), 4);
    EXPECT_EQ(greek.RankOf(Greek("δουλεια")), 0);
    EXPECT_EQ(greek.RankOfStored(Greek("ΔΟΥΛΕΙΑ")), 2);
    EXPECT_EQ(greek.RankOfStored(Greek("ΛΑΟΣ")), 0);
}

// Counts after a tab are read past; a word in another script keeps its place in the ranks.
TEST(WordFrequencyTest, ReadsCountedTablesAndKeepsRanksPastUnstorableWords) {
    TempDir dir;
    WordFrequency english;
    std::string error;
    ASSERT_TRUE(english.Load(Table(dir, "you\t2134713\r\nдом\t9\nwell\t100\n"), kEnglish, error));
    EXPECT_EQ(english.RankOf("YOU"), 1);
    EXPECT_EQ(english.RankOf("Well"), 3);
    EXPECT_EQ(english.RankOfStored("WELL"), 3);
    EXPECT_EQ(english.size(), 2u);
}

TEST(WordFrequencyTest, RefusesMissingAndEmptyTables) {
    TempDir dir;
    WordFrequency table;
    std::string error;
    EXPECT_FALSE(table.Load(dir.File("missing.txt"), kEnglish, error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos);
    EXPECT_FALSE(table.Load(Table(dir, "\n\n"), kEnglish, error));
    EXPECT_NE(error.find("no word"), std::string::npos);
}

}  // namespace
