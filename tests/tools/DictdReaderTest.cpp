/*
 * Checks how DictdReader turns a dictd index and its data file into a list of articles. Most tests
 * build the pair with DictdFixture: Add extends data and index together, AddAlias and AddIndexLine
 * touch the index only, and Write has to run before Open because nothing is on disk until then.
 * The tests then compare entries, the count of skipped lines or the error text.
 */
#include "DictdReader.h"

#include <gtest/gtest.h>

#include "DictdFixture.h"

namespace mondaro {
namespace {

TEST(DictdReaderTest, DecodesNumbersMostSignificantDigitFirst) {
    // Each digit is worth six bits: Etj8 has the digits 4, 45, 35 and 60. Leading A's are zeros
    // and add nothing, so overflow depends on the value and not on the number of digits.
    const struct {
        const char* digits;
        bool ok;
        uint64_t value;
    } cases[] = {
        {"A", true, 0},
        {"B", true, 1},
        {"z", true, 51},
        {"9", true, 61},
        {"+", true, 62},
        {"/", true, 63},
        {"BA", true, 64},
        {"Etj8", true, 4 * 64 * 64 * 64 + 45 * 64 * 64 + 35 * 64 + 60},
        {"", false, 0},
        {"A-B", false, 0},
        {"A=", false, 0},
        {"AAAAAAAAAAAB", true, 1},
        {"///////////", false, 0},  // 66 bits do not fit
    };
    for (const auto& c : cases) {
        // No case expects this start value, so a decode that returns true without writing the
        // number is noticed, even for A, which is 0.
        uint64_t value = 12345;
        EXPECT_EQ(DictdReader::DecodeNumber(c.digits, value), c.ok) << c.digits;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.digits;
        }
    }
}

TEST(DictdReaderTest, YieldsArticlesInIndexOrderWithoutMetaEntries) {
    TempDir dir;
    DictdFixture dict(dir);
    dict.Add("00databaseinfo", "about this dictionary\n");
    const std::string zebra = "zebra /z/\n\nζέβρα\n";
    // Read before Add, while the data size is still the place where the article will start: 22,
    // the length of the first body, which the index writes as W.
    const size_t zebraOffset = dict.DataSize();
    dict.Add("zebra", zebra);
    dict.Add("00-database-short", "short name\n");
    dict.Add("apple", "apple /a/\n\nμήλο\n");
    dict.AddAlias("zebu", zebraOffset, zebra.size());  // a second key for the same article
    dict.Write();

    DictdReader reader;
    std::string error;
    ASSERT_TRUE(reader.Open(dict.IndexPath(), dict.DictPath(), error)) << error;
    const auto& entries = reader.Entries();
    // Five index lines give three entries: the two with headwords in 00 are left out and, as the
    // last check shows, not counted as skipped.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].headword, "zebra");
    EXPECT_EQ(entries[0].body, zebra);
    EXPECT_EQ(entries[1].headword, "apple");
    EXPECT_EQ(entries[1].body, "apple /a/\n\nμήλο\n");
    EXPECT_EQ(entries[2].headword, "zebu");
    EXPECT_EQ(entries[2].offset, entries[0].offset);
    EXPECT_EQ(entries[2].body, entries[0].body);
    EXPECT_EQ(reader.SkippedLineCount(), 0u);
}

TEST(DictdReaderTest, SkipsDamagedIndexLinesAndKeepsTheRest) {
    TempDir dir;
    DictdFixture dict(dir);
    dict.Add("good", "good body");
    // The data is 9 bytes long, so no article may end after 9: offset 10 fails even with length 0,
    // and offset 1 with length 9 would end at 10.
    const size_t size = dict.DataSize();
    dict.AddIndexLine("no fields");
    dict.AddIndexLine("one\tA");
    dict.AddIndexLine("\tA\tB");  // no headword
    dict.AddIndexLine("bad digit\tA*\tB");
    dict.AddIndexLine("empty length\tA\t");
    dict.AddIndexLine("past the end\t" + DictdFixture::Number(size + 1) + "\tA");
    dict.AddIndexLine("too long\tB\t" + DictdFixture::Number(size));
    // Ten digits are 60 bits, so both numbers decode; the line fails because they lie far outside
    // the data.
    dict.AddIndexLine("huge\t//////////\t//////////");
    dict.AddIndexLine("at the end\t" + DictdFixture::Number(size) + "\tA");  // empty, in range
    dict.AddIndexLine("fourth field\tA\tE\tGood");
    dict.Write();

    DictdReader reader;
    std::string error;
    ASSERT_TRUE(reader.Open(dict.IndexPath(), dict.DictPath(), error)) << error;
    ASSERT_EQ(reader.Entries().size(), 3u);
    EXPECT_EQ(reader.Entries()[0].body, "good body");
    EXPECT_EQ(reader.Entries()[1].body, "");
    EXPECT_EQ(reader.Entries()[2].body, "good");
    EXPECT_EQ(reader.SkippedLineCount(), 8u);
}

TEST(DictdReaderTest, ReadsUncompressedDataAndCrLfIndexLines) {
    TempDir dir;
    const std::string body = "word /w/\n\nλέξη\n";
    // The length is 19 bytes, written T. If the carriage return stayed on the field, it would be a
    // bad digit and the line would be skipped.
    const std::string index = "word\tA\t" + DictdFixture::Number(body.size()) + "\r\n";
    const std::string indexPath = dir.Write("plain.index", {index.begin(), index.end()});
    const std::string dictPath = dir.Write("plain.dict", {body.begin(), body.end()});
    DictdReader reader;
    std::string error;
    ASSERT_TRUE(reader.Open(indexPath, dictPath, error)) << error;
    ASSERT_EQ(reader.Entries().size(), 1u);
    EXPECT_EQ(reader.Entries()[0].headword, "word");
    EXPECT_EQ(reader.Entries()[0].body, body);
}

TEST(DictdReaderTest, FailsWithMessageForMissingOrDamagedFiles) {
    TempDir dir;
    DictdFixture dict(dir);
    dict.Add("word", std::string(5000, 'x'));
    dict.Write();
    std::vector<uint8_t> truncated = TempDir::Read(dict.DictPath());
    // Half the file is gone, and with it the end of the compressed stream and its checksum.
    truncated.resize(truncated.size() / 2);
    const std::string truncatedPath = dir.Write("truncated.dict.dz", truncated);

    DictdReader reader;
    std::string error;
    EXPECT_FALSE(reader.Open(dir.File("missing.index"), dict.DictPath(), error));
    EXPECT_NE(error.find("missing.index"), std::string::npos);
    error.clear();
    EXPECT_FALSE(reader.Open(dict.IndexPath(), dir.File("missing.dict.dz"), error));
    EXPECT_NE(error.find("missing.dict.dz"), std::string::npos);
    error.clear();
    EXPECT_FALSE(reader.Open(dict.IndexPath(), truncatedPath, error));
    EXPECT_NE(error.find("truncated.dict.dz"), std::string::npos);
    // The index is whole and its line is valid, yet a failure in the data must leave no entries
    // behind.
    EXPECT_TRUE(reader.Entries().empty());
}

}  // namespace
}  // namespace mondaro
