/*
 * Pins the byte layout of the trie tables and the way damaged input is refused. One sample exists
 * both as a structure and as hand-written bytes, so encoding and decoding are checked against
 * fixed data and not merely against each other. The file functions are then tested on top of that,
 * including the texts they give on failure.
 */
#include "TrieTables.h"

#include <gtest/gtest.h>

#include "MappedFile.h"
#include "TempDir.h"

using namespace mondaro;

namespace {

// The bytes within an element differ, so a swapped byte order would show, and the empty b proves
// that a table without elements still writes its count.
TrieTables SampleTables() {
    TrieTables tables;
    tables.rootOffset = 0x01020304;
    tables.a = {0x8A41, 0xFF01, 0x2345};
    tables.b = {};
    tables.c = {10};
    tables.d = {5, 4};
    tables.e = {0xBEEF};
    return tables;
}

// Each table is a two-byte count followed by two-byte elements, which makes 32 bytes in all.
const std::vector<uint8_t> kSampleBytes = {
    'W',  'T',  '1',  '0',  0x01, 0x02, 0x03, 0x04,  // magic, root offset
    0x00, 0x03, 0x8A, 0x41, 0xFF, 0x01, 0x23, 0x45,  // A
    0x00, 0x00,                                      // B
    0x00, 0x01, 0x00, 0x0A,                          // C
    0x00, 0x02, 0x00, 0x05, 0x00, 0x04,              // D
    0x00, 0x01, 0xBE, 0xEF,                          // E
};

void ExpectSame(const TrieTables& x, const TrieTables& y) {
    EXPECT_EQ(x.rootOffset, y.rootOffset);
    EXPECT_EQ(x.a, y.a);
    EXPECT_EQ(x.b, y.b);
    EXPECT_EQ(x.c, y.c);
    EXPECT_EQ(x.d, y.d);
    EXPECT_EQ(x.e, y.e);
}

}  // namespace

TEST(TrieTables, EncodesTheCompanionLayoutBigEndian) {
    std::vector<uint8_t> bytes;
    ASSERT_EQ(EncodeTrieTables(SampleTables(), bytes), TrieTablesStatus::Ok);
    EXPECT_EQ(bytes, kSampleBytes);
}

TEST(TrieTables, DecodesWhatItEncodes) {
    TrieTables decoded;
    ASSERT_EQ(DecodeTrieTables(kSampleBytes.data(), kSampleBytes.size(), decoded),
              TrieTablesStatus::Ok);
    ExpectSame(decoded, SampleTables());
}

// The header is eight bytes: fewer are TooShort, while a complete header with missing or surplus
// table bytes is a LengthMismatch.
TEST(TrieTables, RefusesDamagedCompanionsAndKeepsTheOldTables) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        TrieTablesStatus status;
    };
    auto cut = [](size_t length) {
        return std::vector<uint8_t>(kSampleBytes.begin(), kSampleBytes.begin() + long(length));
    };
    std::vector<uint8_t> longer = kSampleBytes;
    longer.push_back(0);
    std::vector<uint8_t> badMagic = kSampleBytes;
    badMagic[3] = '1';
    std::vector<uint8_t> countTooBig = kSampleBytes;
    // Byte 29 is the low byte of E's count; two elements would need 34 bytes where there are 32.
    countTooBig[29] = 2;  // E claims two elements, holds one
    const Case cases[] = {
        {"empty", {}, TrieTablesStatus::TooShort},
        {"header cut", cut(7), TrieTablesStatus::TooShort},
        {"wrong magic", badMagic, TrieTablesStatus::WrongMagic},
        {"no tables", cut(8), TrieTablesStatus::LengthMismatch},
        {"element cut", cut(kSampleBytes.size() - 1), TrieTablesStatus::LengthMismatch},
        {"trailing byte", longer, TrieTablesStatus::LengthMismatch},
        {"count too big", countTooBig, TrieTablesStatus::LengthMismatch},
    };
    for (const Case& c : cases) {
        TrieTables tables = SampleTables();
        // Differs from the root offset in the sample bytes, so a decoder that stored the offset
        // before checking the lengths would be caught.
        tables.rootOffset = 7;
        EXPECT_EQ(DecodeTrieTables(c.bytes.data(), c.bytes.size(), tables), c.status) << c.name;
        EXPECT_EQ(tables.rootOffset, 7u) << c.name;
    }
}

TEST(TrieTables, RefusesToEncodeATableTooLongForItsCount) {
    TrieTables tables;
    // A two-byte count reaches 0xFFFF; 0x10000 is one more and would be written as 0.
    tables.d.assign(0x10000, 1);
    std::vector<uint8_t> bytes;
    EXPECT_EQ(EncodeTrieTables(tables, bytes), TrieTablesStatus::TooLarge);
}

TEST(TrieTables, FilesRoundTripAndFailuresNameTheFile) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(SaveTrieTables(dir.File("l1out.tab"), SampleTables(), error)) << error;
    EXPECT_EQ(TempDir::Read(dir.File("l1out.tab")), kSampleBytes);
    TrieTables loaded;
    ASSERT_TRUE(LoadTrieTables(dir.File("l1out.tab"), loaded, error)) << error;
    ExpectSame(loaded, SampleTables());

    EXPECT_FALSE(LoadTrieTables(dir.File("missing.tab"), loaded, error));
    EXPECT_NE(error.find("missing.tab"), std::string::npos);
    // Asking for the status text keeps the test independent of its wording.
    EXPECT_NE(error.find(MappedFileStatusText(MappedFile::Status::Missing)), std::string::npos);

    // Nine bytes: a complete header and half a count, so the length check refuses it and not the
    // header check.
    std::string bad = dir.Write("bad.tab", {'W', 'T', '1', '0', 0, 0, 0, 0, 0});
    EXPECT_FALSE(LoadTrieTables(bad, loaded, error));
    EXPECT_NE(error.find("bad.tab"), std::string::npos);
    EXPECT_NE(error.find(TrieTablesStatusText(TrieTablesStatus::LengthMismatch)),
              std::string::npos);
}
