/*
 * Checks that a packed table gives back the cells it was built from and turns bad input into
 * return values. Random columns travel through PackedTableWriter, a file in a temporary directory
 * and PackedTable, while smaller tests pin the rules for stepping through lists and columns. Files
 * assembled byte by byte cover encodings where single bits matter. The reader keeps a current
 * cell: Cell sets it, NextValue walks on through its list and NextColumn moves to the next column
 * of the same row, so the order of the expectations within a test matters.
 */
#include "PackedTable.h"

#include <gtest/gtest.h>

#include <random>

#include "PackedTableWriter.h"
#include "TempDir.h"

using namespace mondaro;
using Choice = PackedTableWriter::Choice;

namespace {

// Reads a whole cell the way the dictionary does: Cell, then NextValue to the end.
std::vector<uint32_t> ReadList(PackedTable& table, int column, int row) {
    std::vector<uint32_t> values;
    // Both 0, the end of a list, and -1, nothing to read, stop the loop. An empty list gives 0 at
    // once and so an empty vector.
    for (int v = table.Cell(column, row); v > 0; v = table.NextValue())
        values.push_back(uint32_t(v));
    return values;
}

// Lengths run from 0 to maxLength, so empty lists occur, and values from 1 to maxValue, because 0
// is the end mark and cannot be stored in a list. The generator comes in by reference, so a later
// call carries on its sequence instead of repeating it.
std::vector<std::vector<uint32_t>> RandomLists(std::mt19937& random, int rows, uint32_t maxValue,
                                               int maxLength) {
    std::vector<std::vector<uint32_t>> lists(static_cast<size_t>(rows));
    for (auto& list : lists) {
        int length = int(random() % uint32_t(maxLength + 1));
        for (int i = 0; i < length; ++i)
            list.push_back(1 + random() % maxValue);
    }
    return lists;
}

// Single values may be 0, unlike list values. A rising column starts between 0 and 999 and grows
// by 0 to maxValue - 1 per row, so equal neighbours can occur; with maxValue 50 and 300 rows no
// value exceeds 999 + 300 * 49 = 15699.
std::vector<uint32_t> RandomValues(std::mt19937& random, int rows, uint32_t maxValue, bool rising) {
    std::vector<uint32_t> values(static_cast<size_t>(rows));
    uint32_t running = random() % 1000;
    for (auto& v : values)
        v = rising ? (running += random() % maxValue) : random() % maxValue;
    return values;
}

struct RoundTripCase {
    const char* name;
    Choice coding;
    bool list;
    // Inclusive for lists, exclusive for single values; for FixedDelta it limits the growth per
    // row instead of the value.
    uint32_t maxValue;
    // A block has 1 << shift rows: 0 makes every row its own block, 3 makes blocks of eight.
    int shift;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoundTripCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* out) {
    *out << c.name;
}

class PackedTableRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(PackedTableRoundTrip, EveryCellReadsBackAsWritten) {
    const RoundTripCase& c = GetParam();
    // The standard fixes the numbers mt19937 yields for a seed, and the helpers take remainders
    // instead of using a distribution, whose results may differ between libraries. A failing row
    // can therefore be reproduced elsewhere.
    std::mt19937 random(1234);
    const int rows = 300;
    PackedTableWriter writer(c.shift);
    std::vector<std::vector<uint32_t>> expected;
    if (c.list) {
        expected = RandomLists(random, rows, c.maxValue, 6);
        writer.AddColumn(PackedTableWriter::Lists(expected, c.coding));
    } else {
        // The delta coding gets a rising column because its fields count up from the row before;
        // the other codings take values in random order.
        std::vector<uint32_t> values =
            RandomValues(random, rows, c.maxValue, c.coding == Choice::FixedDelta);
        // Wrapping each value in a list of one lets both kinds of column share the expected table;
        // the check below takes element 0.
        for (uint32_t v : values)
            expected.push_back({v});
        writer.AddColumn(PackedTableWriter::SingleValues(values, c.coding));
    }
    // Declared before the table, so the table is destroyed first and has let go of the file by the
    // time the directory's destructor runs.
    TempDir dir;
    std::string file = dir.File("t.bin");
    ASSERT_TRUE(writer.Write(file)) << writer.error();

    PackedTable table;
    ASSERT_TRUE(table.Open(file)) << table.error();
    EXPECT_EQ(table.RowCount(), rows);
    EXPECT_EQ(table.ColumnCount(), 1);
    // Backwards, so that every read starts from its block and not from the read before it.
    for (int row = rows; row >= 1; --row) {
        // Rows count from 1 in the table and from 0 in the vector, hence row - 1.
        if (c.list) {
            EXPECT_EQ(ReadList(table, 1, row), expected[size_t(row - 1)]) << "row " << row;
        } else {
            EXPECT_EQ(table.Cell(1, row), int(expected[size_t(row - 1)][0])) << "row " << row;
        }
    }
}

// The small and wide variants of a coding differ in value range, such as 40 against 1 << 30 for
// single nibble values. The lambda turns the case name into part of the test name, so names must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Codings, PackedTableRoundTrip,
    testing::Values(RoundTripCase{"Fixed", Choice::Fixed, false, 5000, 3},
                    RoundTripCase{"FixedDelta", Choice::FixedDelta, false, 50, 4},
                    RoundTripCase{"FixedDeltaOneRowBlocks", Choice::FixedDelta, false, 50, 0},
                    RoundTripCase{"PairSingle", Choice::Pair, false, 70000, 5},
                    RoundTripCase{"PairList", Choice::Pair, true, 60000, 2},
                    RoundTripCase{"NibbleSingle", Choice::Nibble, false, 40, 4},
                    RoundTripCase{"NibbleSingleWide", Choice::Nibble, false, 1u << 30, 4},
                    RoundTripCase{"NibbleList", Choice::Nibble, true, 20, 3},
                    RoundTripCase{"NibbleListWide", Choice::Nibble, true, 65000, 6},
                    RoundTripCase{"HuffmanSingle", Choice::Huffman, false, 17, 5},
                    RoundTripCase{"HuffmanList", Choice::Huffman, true, 16, 4},
                    RoundTripCase{"HuffmanListWide", Choice::Huffman, true, 100000, 4},
                    RoundTripCase{"SmallestSingle", Choice::Smallest, false, 300, 5},
                    RoundTripCase{"SmallestList", Choice::Smallest, true, 300, 5}),
    [](const auto& info) { return std::string(info.param.name); });

class PackedTableFile : public testing::Test {
protected:
    // ASSERT_TRUE works only in functions returning void, so a failed write is recorded with
    // EXPECT_TRUE and the path is returned anyway; the caller's own check on Open then ends the
    // test.
    std::string WriteTable(PackedTableWriter& writer) {
        std::string file = dir_.File("t" + std::to_string(files_++) + ".bin");
        EXPECT_TRUE(writer.Write(file)) << writer.error();
        return file;
    }
    std::string WriteBytes(const std::vector<uint8_t>& bytes) {
        return dir_.Write("b" + std::to_string(files_++) + ".bin", bytes);
    }
    TempDir dir_;
    // Shared by both helpers and raised on each use, so a test can write a new file while a table
    // is open without overwriting the one it came from.
    int files_ = 0;
};

TEST_F(PackedTableFile, OutOfRangeAndUncodedCellsReturnMinusOne) {
    PackedTableWriter writer(2);
    writer.AddColumn(PackedTableWriter::SingleValues({5, 6, 7}, Choice::Identity));
    writer.AddColumn(PackedTableWriter::SingleValues({0, 0, 0}, Choice::None));
    PackedTable table;
    ASSERT_TRUE(table.Open(WriteTable(writer)));
    EXPECT_EQ(table.Cell(1, 3), 7);
    // The pairs (0, 1) and (3, 1) miss the columns on either side, (1, 0) and (1, 4) miss the
    // rows, and (2, 1) lies within the table but in the column that has no coding.
    for (auto [column, row] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 4}, {2, 1}, {-1, -1}})
        EXPECT_EQ(table.Cell(column, row), -1) << column << "," << row;
    // A failed Cell leaves the current cell alone: NextColumn still steps from column 1.
    EXPECT_EQ(table.NextColumn(), -1);
    // NextColumn has just failed too, since column 2 has no coding; a direct Cell must still work
    // after that.
    EXPECT_EQ(table.Cell(1, 2), 6);
}

// Follows the current cell through its states. A list gives its values, then 0 once, then -1,
// while a single value has no continuation and gives -1 straight away. The end of a list does not
// clear the cell, so NextColumn still moves on within the same row.
TEST_F(PackedTableFile, ListStateRules) {
    PackedTableWriter writer(1);
    writer.AddColumn(PackedTableWriter::SingleValues({10, 20, 30}));
    writer.AddColumn(PackedTableWriter::Lists({{4, 2, 9}, {}, {1}}, Choice::Nibble));
    writer.AddColumn(PackedTableWriter::Lists({{7}, {8, 8}, {}}, Choice::Pair));
    PackedTable table;
    ASSERT_TRUE(table.Open(WriteTable(writer)));

    EXPECT_EQ(table.NextValue(), -1) << "no cell read yet";
    EXPECT_EQ(table.Cell(1, 1), 10);
    EXPECT_EQ(table.NextValue(), -1) << "not a list column";
    EXPECT_EQ(table.NextColumn(), 4);
    EXPECT_EQ(table.NextValue(), 2);
    EXPECT_EQ(table.NextValue(), 9);
    EXPECT_EQ(table.NextValue(), 0);
    EXPECT_EQ(table.NextValue(), -1) << "the list has ended";
    // The finished list was in column 2, row 1, so this reads column 3, row 1.
    EXPECT_EQ(table.NextColumn(), 7);
    EXPECT_EQ(table.NextValue(), 0);

    // The 0 from Cell already counts as the end mark, so NextValue gives -1 and not a second 0.
    EXPECT_EQ(table.Cell(2, 2), 0) << "empty list";
    EXPECT_EQ(table.NextValue(), -1);
    EXPECT_EQ(table.NextColumn(), 8);
    EXPECT_EQ(table.NextValue(), 8);
    EXPECT_EQ(table.Cell(3, 3), 0);
    EXPECT_EQ(table.NextColumn(), -1) << "past the last column";
}

// Parameters set on a column before AddColumn must lead to a file that reads back correctly;
// values or columns the format cannot hold must make Build return false.
TEST_F(PackedTableFile, WriterHonoursGivenParametersAndRejectsImpossibleOnes) {
    PackedTableWriter::Column fixed =
        PackedTableWriter::SingleValues({100, 103, 101}, Choice::Fixed);
    fixed.parameters.base = 99;
    fixed.parameters.w2 = 7;
    PackedTableWriter::Column pair = PackedTableWriter::Lists({{5, 6}, {300}, {}}, Choice::Pair);
    pair.parameters.w1 = 3;
    pair.parameters.w2 = 9;
    pair.parameters.base = 2;
    PackedTableWriter::Column delta =
        PackedTableWriter::SingleValues({10, 15, 20}, Choice::FixedDelta);
    // A row is the row before plus the step plus its field, so with step 5 the field for 15 is 0
    // and one bit is enough. Blocks have two rows here, so 20 opens the second block and comes
    // from the block index.
    delta.parameters.step = 5;
    delta.parameters.w2 = 1;
    PackedTableWriter::Column huffman =
        PackedTableWriter::Lists({{3}, {3, 3}, {40}}, Choice::Huffman);
    // A symbol is the value plus one, which leaves 0 and 1 for the escape and the end. The lengths
    // fill the code space exactly: 1/4 + 1/4 + 1/2 = 1. The value 40 has no code of its own and
    // has to go through the escape.
    huffman.parameters.huffmanLengths = {{0, 2}, {1, 2}, {4, 1}};  // escape, end, value 3
    PackedTableWriter::Column nibble = PackedTableWriter::Lists({{3, 4}, {9}, {2}}, Choice::Nibble);
    nibble.parameters.differences = {0, 1, 3};
    PackedTableWriter writer(1);
    for (auto* column : {&fixed, &pair, &delta, &huffman, &nibble})
        writer.AddColumn(*column);
    PackedTable table;
    ASSERT_TRUE(table.Open(WriteTable(writer)));
    EXPECT_EQ(table.Cell(1, 2), 103);
    EXPECT_EQ(ReadList(table, 2, 2), std::vector<uint32_t>{300});
    EXPECT_EQ(table.Cell(3, 3), 20);
    EXPECT_EQ(ReadList(table, 4, 2), (std::vector<uint32_t>{3, 3}));
    EXPECT_EQ(ReadList(table, 4, 3), std::vector<uint32_t>{40});
    EXPECT_EQ(ReadList(table, 5, 1), (std::vector<uint32_t>{3, 4}));
    EXPECT_EQ(ReadList(table, 5, 2), std::vector<uint32_t>{9});

    std::vector<uint8_t> ignored;
    PackedTableWriter::Column narrow = PackedTableWriter::SingleValues({1, 300}, Choice::Fixed);
    // Four bits span 16 values, but 1 and 300 lie 299 apart, so no base can bring both into range.
    narrow.parameters.w2 = 4;
    PackedTableWriter tooNarrow;
    tooNarrow.AddColumn(narrow);
    EXPECT_FALSE(tooNarrow.Build(ignored));
    PackedTableWriter zeroInList;
    // A stored 0 would read as the end of the list.
    zeroInList.AddColumn(PackedTableWriter::Lists({{1, 0}}));
    EXPECT_FALSE(zeroInList.Build(ignored));
    PackedTableWriter::Column wideBase = PackedTableWriter::SingleValues({1u << 25}, Choice::Fixed);
    wideBase.parameters.base = 1 << 24;  // the header holds three bytes
    PackedTableWriter tooWide;
    tooWide.AddColumn(wideBase);
    EXPECT_FALSE(tooWide.Build(ignored));
    PackedTableWriter eight;
    for (int i = 0; i < 8; ++i)
        eight.AddColumn(PackedTableWriter::SingleValues({1}));
    EXPECT_FALSE(eight.Build(ignored));
}

// Hand-made files for what the writer never produces on its own.
std::vector<uint8_t> Header(int columns, int rows, int shift) {
    // Ten bytes: the magic, the column count, the row count and the block shift. Counts above 255
    // would be cut by the casts. One nine-byte record per column follows, with W2 in its third
    // byte, B in the next three and D in the last three.
    return {'R', 'C', '1', '0', 0, uint8_t(columns), 0, 0, uint8_t(rows), uint8_t(shift)};
}
// Takes ints so that callers can pass variables such as countElementSize; a list of uint8_t would
// reject them as narrowing. Only the low eight bits are kept.
void Append(std::vector<uint8_t>& out, std::initializer_list<int> bytes) {
    for (int b : bytes)
        out.push_back(uint8_t(b));
}

// With W2 = 1 no value nibble follows the escape. The byte 0xF0 thus serves two rows: F gives the
// base 42, and the 0 after it is row 2's code, which picks difference 5 and gives 42 + 5 = 47.
TEST_F(PackedTableFile, NibbleEscapeWithOneNibbleWidthYieldsBase) {
    std::vector<uint8_t> file = Header(1, 2, 4);
    Append(file, {0x20, 0, 1, 0, 0, 42, 0, 0, 0});  // NIBBLE, W2 = 1, B = 42
    Append(file, {1, 0, 0, 1, 5});                  // difference table {5}
    Append(file, {1, 0, 0, 1, 0});                  // block index {0}
    Append(file, {0, 0, 1, 0xF0});                  // escape, then code 0 (+5)
    PackedTable table;
    ASSERT_TRUE(table.Open(WriteBytes(file)));
    EXPECT_EQ(table.Cell(1, 1), 42);
    EXPECT_EQ(table.Cell(1, 2), 47);
}

// The byte 01001110 splits into escape 0, raw bits 10011 = 19, code 1 and one bit of padding. Row
// 1 is 100 + 19 = 119. Row 2 finds symbol 8 and yields 8 - 1 = 7, without the base, which applies
// to escaped values only.
TEST_F(PackedTableFile, HuffmanEscapeYieldsBasePlusRawBits) {
    // The count table has two-byte elements whatever element size its record gives.
    for (int countElementSize : {2, 1}) {
        std::vector<uint8_t> file = Header(1, 2, 4);
        Append(file, {0x40, 0, 5, 0, 0, 100, 0, 0, 0});   // HUFFMAN, W2 = 5, B = 100
        // Only the size byte changes between the two passes; the element itself stays the two
        // bytes 0, 2. A reader that trusted a size of 1 would take the wrong number of bytes and
        // misplace everything after it.
        Append(file, {countElementSize, 0, 0, 1, 0, 2});  // two codes of length 1
        Append(file, {1, 0, 0, 2, 0, 8});                 // "0" escape, "1" value 7
        Append(file, {1, 0, 0, 1, 0});                    // block index {0}
        Append(file, {0, 0, 1, 0b0'10011'1'0});           // escape + 19, then value 7
        PackedTable table;
        ASSERT_TRUE(table.Open(WriteBytes(file))) << countElementSize;
        EXPECT_EQ(table.Cell(1, 1), 119);
        EXPECT_EQ(table.Cell(1, 2), 7);
    }
}

// Rows 1 and 3 open blocks and come straight from the index as 50 and 80. Row 2 is 50 + 2 + 3 =
// 55. The unused fields are 15, so a reader that applied them would miss visibly: row 1 would
// become 50 + 2 + 15 = 67.
TEST_F(PackedTableFile, FixedDeltaIgnoresTheFieldOfABlocksFirstRow) {
    std::vector<uint8_t> file = Header(1, 3, 1);
    Append(file, {0x0A, 0, 4, 0, 0, 0, 0, 0, 2});  // FIXED + DELTA, W2 = 4, D = 2
    Append(file, {1, 0, 0, 2, 50, 80});            // block index: rows 1 and 3
    Append(file, {0, 0, 2, 0xF3, 0xF0});           // fields 15 (unused), 3, 15 (unused)
    PackedTable table;
    ASSERT_TRUE(table.Open(WriteBytes(file)));
    EXPECT_EQ(table.Cell(1, 1), 50);
    EXPECT_EQ(table.Cell(1, 2), 55);
    EXPECT_EQ(table.Cell(1, 3), 80);
}

// Each refused file must leave a fresh table empty, with an error text, no columns and -1 for any
// cell asked. The eight-column file has all its records, so it is the column count that is refused
// and not a short file.
TEST_F(PackedTableFile, OpenRefusesWhatIsNoTable) {
    std::vector<uint8_t> eightColumns = Header(8, 1, 0);
    for (int c = 0; c < 8; ++c)
        Append(eightColumns, {0x80, 0, 0, 0, 0, 1, 0, 0, 0});
    std::vector<uint8_t> wrongMagic = Header(1, 1, 0);
    wrongMagic[3] = '1';
    Append(wrongMagic, {0x80, 0, 0, 0, 0, 1, 0, 0, 0});
    // Shift 2 makes blocks of four rows, so 40 rows need ten index elements.
    std::vector<uint8_t> shortIndex = Header(1, 40, 2);  // ten blocks, one index element
    Append(shortIndex, {0x10, 1, 2, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0});
    for (const auto& bytes : {eightColumns, wrongMagic, shortIndex, std::vector<uint8_t>{}}) {
        PackedTable table;
        EXPECT_FALSE(table.Open(WriteBytes(bytes)));
        EXPECT_FALSE(table.error().empty());
        EXPECT_EQ(table.ColumnCount(), 0);
        EXPECT_EQ(table.Cell(1, 1), -1);
    }
    PackedTable missing;
    EXPECT_FALSE(missing.Open(dir_.File("absent.bin")));
    // The file is called absent.bin, so the word must come from the error text and not from the
    // name.
    EXPECT_NE(missing.error().find("missing"), std::string::npos);
}

TEST_F(PackedTableFile, AFailedOpenKeepsTheTableAsItWas) {
    PackedTableWriter writer(1);
    writer.AddColumn(PackedTableWriter::SingleValues({7, 8, 9}));
    writer.AddColumn(PackedTableWriter::Lists({{4, 5, 6}, {}, {2}}, Choice::Pair));
    std::vector<uint8_t> good;
    ASSERT_TRUE(writer.Build(good));
    std::vector<uint8_t> wrongMagic = good;
    wrongMagic[0] = 'X';
    std::vector<uint8_t> eightColumns = Header(8, 1, 0);
    for (int c = 0; c < 8; ++c)
        Append(eightColumns, {0x80, 0, 0, 0, 0, 1, 0, 0, 0});
    // Two bytes short at the end, so the header is intact and only the length gives the damage
    // away.
    const std::vector<uint8_t> cut(good.begin(), good.end() - 2);

    PackedTable table;
    ASSERT_TRUE(table.Open(WriteBytes(good)));
    ASSERT_EQ(table.Cell(2, 1), 4);  // a list in progress, which a failed open must not end
    int variant = 0;
    for (const auto& bad : {wrongMagic, eightColumns, cut}) {
        // Each variant has its own name, so a message left over from the previous failure would
        // not pass the check.
        std::string name = "bad" + std::to_string(variant++) + ".bin";
        EXPECT_FALSE(table.Open(dir_.Write(name, bad))) << name;
        EXPECT_NE(table.error().find(name), std::string::npos) << table.error();
    }
    EXPECT_FALSE(table.Open(dir_.File("absent.bin")));
    EXPECT_NE(table.error().find("absent.bin"), std::string::npos) << table.error();

    // The list begun before the failed opens goes on from 4 to 5 and 6, which shows that the
    // reading position survived along with the data.
    EXPECT_EQ(table.NextValue(), 5);
    EXPECT_EQ(table.NextValue(), 6);
    EXPECT_EQ(table.ColumnCount(), 2);
    EXPECT_EQ(table.RowCount(), 3);
    EXPECT_EQ(table.Cell(1, 3), 9);
    EXPECT_EQ(ReadList(table, 2, 3), std::vector<uint32_t>{2});

    // A good open replaces the table whole.
    PackedTableWriter other;
    other.AddColumn(PackedTableWriter::SingleValues({1}));
    ASSERT_TRUE(table.Open(WriteTable(other)));
    EXPECT_EQ(table.ColumnCount(), 1);
    // The old table had a column 2, so -1 here shows that nothing of it remains.
    EXPECT_EQ(table.Cell(2, 1), -1);
}

// Reads everything a reader can be asked; damage must end in results, never a fault.
void ReadEverything(PackedTable& table) {
    // Rows and columns start at 0 and end one past the last, so the cells just outside the table
    // are asked for as well.
    for (int row = 0; row <= table.RowCount() + 1; ++row)
        for (int column = 0; column <= table.ColumnCount() + 1; ++column) {
            table.Cell(column, row);
            // The cap bounds the work if damaged data decodes to a list without an end. The values
            // are ignored, since damaged data has no right answer.
            for (int i = 0; i < 100000 && table.NextValue() > 0; ++i) {
            }
        }
}

// Five columns in five codings bring the decoders under the same damage, and the fixed seed makes
// the 400 variants repeatable.
TEST_F(PackedTableFile, DamagedFilesNeverCrashOrHang) {
    std::mt19937 random(99);
    PackedTableWriter writer(3);
    writer.AddColumn(
        PackedTableWriter::SingleValues(RandomValues(random, 60, 40, true), Choice::FixedDelta));
    writer.AddColumn(PackedTableWriter::Lists(RandomLists(random, 60, 20, 4), Choice::Huffman));
    writer.AddColumn(PackedTableWriter::Lists(RandomLists(random, 60, 500, 4), Choice::Nibble));
    writer.AddColumn(PackedTableWriter::Lists(RandomLists(random, 60, 900, 3), Choice::Pair));
    writer.AddColumn(
        PackedTableWriter::SingleValues(RandomValues(random, 60, 30, false), Choice::Fixed));
    std::vector<uint8_t> good;
    ASSERT_TRUE(writer.Build(good));

    int opened = 0;
    for (int variant = 0; variant < 400; ++variant) {
        std::vector<uint8_t> bad = good;
        // One variant in four is cut to a random length, possibly zero; the others keep their
        // length and get one to three bit flips, for example two for variant 1 and three for
        // variant 2.
        if (variant % 4 == 0) {
            bad.resize(random() % good.size());
        } else {
            for (int flips = 1 + variant % 3; flips > 0; --flips)
                bad[random() % bad.size()] ^= uint8_t(1u << (random() % 8));
        }
        PackedTable table;
        if (table.Open(WriteBytes(bad))) {
            ++opened;
            ReadEverything(table);
        }
    }
    // Guards the test itself: if nearly all variants were refused by Open, the reading code would
    // hardly be exercised.
    EXPECT_GT(opened, 100) << "most bit flips land in data, which opens";
}

}  // namespace
