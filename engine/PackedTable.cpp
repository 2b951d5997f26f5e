/*
 * Opens a packed table from a mapped file and decodes single cells on request. Load checks the
 * header and walks the sections once, keeping descriptors that point into the mapping. Cell uses
 * the block index to place the cursor near the wanted row, then decodes forward to it. The cursor,
 * the current position and the last value stay behind for NextColumn and NextValue, which
 * therefore only make sense after a Cell call. Damaged data shows up as an overrun of the cursor,
 * which Result turns into -1.
 */
#include "PackedTable.h"

#include <cstring>
#include <utility>

#include "BigEndian.h"

namespace mondaro {

using namespace packed;

namespace {

// Rows are numbered with 24 bits, so a shift of 24 already puts every row into block 0.
constexpr int kMaxEffectiveShift = 24;

// Big-endian fields read from a bounded byte range; any read past its end sets failed.
class ByteReader {
public:
    // The range is borrowed, and pointers from Skip lead straight into it.
    ByteReader(const uint8_t* at, const uint8_t* end) : at_(at), end_(end) {}

    // Once a read has failed, later ones return 0 without moving, so a caller may read several
    // fields and check failed() once.
    uint32_t Read(int bytes) {
        if (failed_ || end_ - at_ < bytes) {
            failed_ = true;
            return 0;
        }
        uint32_t value = ReadBigEndian(at_, bytes);
        at_ += bytes;
        return value;
    }
    // Takes 64 bits so that a table's count times its element size cannot wrap before it is
    // compared with what is left.
    const uint8_t* Skip(uint64_t bytes) {
        const uint8_t* start = at_;
        if (failed_ || static_cast<uint64_t>(end_ - at_) < bytes) {
            failed_ = true;
            return nullptr;
        }
        at_ += bytes;
        return start;
    }
    bool failed() const { return failed_; }
    const uint8_t* at() const { return at_; }

private:
    const uint8_t* at_;
    const uint8_t* end_;
    bool failed_ = false;
};

}  // namespace

// Leaves the value untouched when the index is out of range; callers treat that as damaged data.
bool PackedTable::TableView::Element(uint32_t index, uint32_t& value) const {
    if (index >= count) return false;
    value = ReadBigEndian(elements + static_cast<size_t>(index) * size, size);
    return true;
}

// Returns false so that callers can record the reason and give up in one statement.
bool PackedTable::Refuse(const std::string& why) {
    error_ = why;
    return false;
}

// Loads into a table of its own and swaps it in, so that a failed open leaves this one whole.
bool PackedTable::Open(const std::string& path) {
    PackedTable opened;
    // The reason has to be copied over, as it is stored in the temporary table.
    if (!opened.Load(path)) return Refuse(opened.error_);
    *this = std::move(opened);
    return true;
}

bool PackedTable::Load(const std::string& path) {
    if (!file_.Open(path)) return Refuse(path + ": " + MappedFileStatusText(file_.status()));
    const uint8_t* data = file_.data();
    const uint8_t* end = data + file_.size();
    // The size is tested first, so neither the magic nor the header fields are read from a shorter
    // file.
    if (file_.size() < kHeaderSize || std::memcmp(data, kMagic, sizeof kMagic) != 0)
        return Refuse(path + ": not a packed table (wrong magic)");
    int columns = static_cast<int>(ReadBigEndian(data + kColumnCountOffset, 2));
    // Columns are parsed into a fixed array, so the count must be checked before any is stored.
    if (columns > kMaxColumns) return Refuse(path + ": more than 7 columns");
    columnCount_ = columns;
    rowCount_ = static_cast<int>(ReadBigEndian(data + kRowCountOffset, 3));
    headerShift_ = data[kBlockShiftOffset];
    // The stored byte can be as large as 255, and shifting a 32-bit number that far is undefined.
    // The clamp keeps the shifts in Cell valid, while headerShift_ keeps the byte as it was.
    blockShift_ = headerShift_ < kMaxEffectiveShift ? headerShift_ : kMaxEffectiveShift;
    if (!ParseColumns(data + kHeaderSize, end)) return Refuse(path + ": " + error_);
    return true;
}

// The descriptors point into the mapping, so they are cleared together with it. With row and
// column back at 0, NextColumn and NextValue return -1.
void PackedTable::Close() {
    file_.Close();
    columnCount_ = 0;
    rowCount_ = 0;
    headerShift_ = 0;
    blockShift_ = 0;
    currentColumn_ = 0;
    currentRow_ = 0;
    lastValue_ = 0;
    cursor_ = BitCursor();
    for (PackedColumn& column : columns_)
        column = PackedColumn();
}

// Sections follow one another without a directory, so each has to be measured to find the next. A
// failure leaves its reason in error_, to which Load adds the path.
bool PackedTable::ParseColumns(const uint8_t* at, const uint8_t* end) {
    ByteReader in(at, end);
    // `forcedSize` is the element size a table has whatever its record says.
    auto readTable = [&in](TableView& table, int forcedSize = 0) {
        table.size = static_cast<int>(in.Read(1));
        table.count = in.Read(3);
        if (forcedSize != 0) table.size = forcedSize;
        if (table.size < 1 || table.size > 4) return false;
        table.elements = in.Skip(uint64_t{table.count} * static_cast<uint64_t>(table.size));
        return !in.failed();
    };
    // Rounds up: 9 rows in blocks of 8 give (8 >> 3) + 1 = 2. No rows are handled apart, since 0 -
    // 1 would wrap to a huge count.
    const uint64_t blocks =
        rowCount_ == 0 ? 0 : ((static_cast<uint64_t>(rowCount_) - 1) >> blockShift_) + 1;

    for (int c = 0; c < columnCount_; ++c) {
        PackedColumn& column = columns_[c];
        column.flags = static_cast<uint8_t>(in.Read(1));
        column.w1 = static_cast<int>(in.Read(1));
        column.w2 = static_cast<int>(in.Read(1));
        column.base = in.Read(3);
        column.step = in.Read(3);
        column.coding = CodingOf(column.flags);
        column.list = IsListColumn(column.coding, column.flags);
        if (in.failed()) return (error_ = "column header past the end of the file", false);
        // An identity column is its header alone; reading on would take the next column's header
        // for a table.
        if (column.coding == Coding::Identity) continue;

        bool tablesRead = true;
        if (column.coding == Coding::Huffman) {
            // The count table has two-byte elements whatever its record says.
            tablesRead =
                readTable(column.counts, kHuffmanCountElementSize) && readTable(column.symbols);
        } else if (column.coding == Coding::Nibble) {
            tablesRead = readTable(column.symbols);
        }
        if (tablesRead && HasBlockIndex(column.coding, column.flags))
            tablesRead = readTable(column.blockIndex);
        if (!tablesRead) return (error_ = "column table damaged or past the end", false);
        // Cell looks up one entry per block, so fewer would leave rows without a start. One extra
        // entry is accepted and not used.
        if (HasBlockIndex(column.coding, column.flags) &&
            (column.blockIndex.count < blocks || column.blockIndex.count > blocks + 1))
            return (error_ = "block index does not match the row count", false);

        column.dataLength = in.Read(3);
        column.data = in.Skip(column.dataLength);
        if (in.failed()) return (error_ = "data block past the end of the file", false);
        // Only fixed fields have a size known in advance: 10 rows of 5 bits need 50 bits, so 7
        // bytes. Codings of varying length are checked by the cursor while decoding.
        if (column.coding == Coding::Fixed &&
            uint64_t{column.dataLength} * 8 <
                static_cast<uint64_t>(rowCount_) * static_cast<uint64_t>(column.w2))
            return (error_ = "fixed-width column shorter than its rows", false);
    }
    return true;
}

// Columns count from 1; outside the table the answer is 0.
uint8_t PackedTable::ColumnFlags(int column) const {
    if (column < 1 || column > columnCount_) return 0;
    return columns_[column - 1].flags;
}

// Decoded values pass through here, so an overrun is noticed in one place. The last value is kept
// because a nibble list continues from it.
int PackedTable::Result(uint32_t value) {
    if (cursor_.overrun()) {
        lastValue_ = 0;  // nothing for NextValue to continue
        return -1;
    }
    lastValue_ = value;
    return static_cast<int32_t>(value);
}

// Rows and columns count from 1. Arguments out of range return before the position is stored, so
// the Next methods still refer to the earlier cell.
int PackedTable::Cell(int column, int row) {
    if (column < 1 || column > columnCount_ || row < 1 || row > rowCount_) return -1;
    const PackedColumn& desc = columns_[column - 1];
    if (desc.coding == Coding::None) return -1;

    currentColumn_ = column;
    currentRow_ = row;
    uint32_t row0 = static_cast<uint32_t>(row - 1);
    cursor_ = BitCursor(desc.data, desc.dataLength);
    if (desc.coding == Coding::Identity) return Result(desc.base + row0);

    uint32_t blockRow0 = row0;
    if (HasBlockIndex(desc.coding, desc.flags)) {
        // Row 14 with a shift of 3 is row0 13: its block starts at 8, the index entry is number 1
        // and 5 rows lie before it. lastValue_ holds that entry until Result replaces it: a stream
        // position, or the block's first value in a delta column.
        blockRow0 = row0 & ~((1u << blockShift_) - 1);
        if (!desc.blockIndex.Element(row0 >> blockShift_, lastValue_)) cursor_.Fail();
    }
    if (cursor_.overrun()) return Result(0);
    return Decode(desc, row0, blockRow0);
}

// Past the last column Cell returns -1 and the position stays on the last one.
int PackedTable::NextColumn() {
    return Cell(currentColumn_ + 1, currentRow_);
}

// Continues at the cursor, just behind the item read last. For a list 5, 8, Cell returns 5, then
// this returns 8, then 0 for the end, then -1, because a last value of 0 means nothing follows.
int PackedTable::NextValue() {
    if (currentColumn_ == 0 || currentRow_ == 0 || lastValue_ == 0) return -1;
    const PackedColumn& column = columns_[currentColumn_ - 1];
    if (!column.list) return -1;
    return Result(ReadItem(column, lastValue_));
}

// Identity and empty columns do not get this far, as Cell has answered for them.
int PackedTable::Decode(const PackedColumn& column, uint32_t row0, uint32_t blockRow0) {
    uint32_t rowsBefore = row0 - blockRow0;
    switch (column.coding) {
        case Coding::Fixed:
            return DecodeFixed(column, row0, blockRow0);
        case Coding::Pair:
            return DecodePair(column, rowsBefore);
        case Coding::Nibble:
            return DecodeNibble(column, rowsBefore);
        case Coding::Huffman:
            return DecodeHuffman(column, rowsBefore);
        default:
            return -1;
    }
}

int PackedTable::DecodeFixed(const PackedColumn& column, uint32_t row0, uint32_t blockRow0) {
    if (!(column.flags & kDelta)) {
        // Each field has the same width, so the row is reached without the index.
        cursor_.Seek(uint64_t{row0} * static_cast<uint64_t>(column.w2));
        return Result(column.base + cursor_.ReadBits(column.w2));
    }
    // The block index holds the value of the block's first row; every later row adds its
    // field and the step.
    uint32_t value = lastValue_;
    uint32_t rows = row0 - blockRow0;
    // Without field bits the rows differ by the step alone.
    if (column.w2 == 0) return Result(value + rows * column.step);
    // Starts at the block's second row, since the field of the first is unused. With index value
    // 100, step 3 and fields 0 and 4, the third row is 100 + 3 + 7 = 110.
    cursor_.Seek(uint64_t{blockRow0 + 1} * static_cast<uint64_t>(column.w2));
    for (uint32_t k = 0; k < rows && !cursor_.overrun(); ++k)
        value += cursor_.ReadBits(column.w2) + column.step;
    return Result(value);
}

// The widths come from the file, so they are checked before they are used as shift counts. With w1
// = 2 and w2 = 5, prefix 1 and suffix 5 give the base plus 13, and prefix 3 ends the cell.
uint32_t PackedTable::ReadPairItem(const PackedColumn& column) {
    int suffixBits = column.w2 - column.w1;
    if (column.w2 > kMaxFieldBits || suffixBits < 0) {
        cursor_.Fail();
        return 0;
    }
    uint64_t prefix = cursor_.ReadBits(column.w1);
    if (prefix == (uint64_t{1} << column.w1) - 1) return 0;  // end marker
    uint64_t suffix = cursor_.ReadBits(suffixBits);
    return column.base + static_cast<uint32_t>((prefix << suffixBits) + suffix);
}

// An escape holds a value of its own and ignores `previous`; other codes look up a difference and
// add it, wrapping modulo 2^32.
uint32_t PackedTable::ReadNibbleItem(const PackedColumn& column, uint32_t previous) {
    uint32_t a = cursor_.ReadNibble();
    if (a == kNibbleEscape) {
        // w2 counts the escape nibble too. A w2 of 0 would make this -1, hence the test below.
        int nibbles = column.w2 - 1;
        if (nibbles * 4 > kMaxFieldBits) {
            cursor_.Fail();
            return 0;
        }
        return column.base + cursor_.ReadBits(nibbles > 0 ? nibbles * 4 : 0);
    }
    uint32_t code = a;
    // Nibbles 13 and 2 give 12 + 16 * 1 + 2 = 30.
    if (a >= kNibbleOneNibbleCodes) code = 12 + 16 * (a - 12) + cursor_.ReadNibble();
    // In a single-value column code 0 is an ordinary table entry.
    if (code == 0 && column.list) return 0;  // end marker
    uint32_t difference = 0;
    if (!column.symbols.Element(code, difference)) cursor_.Fail();
    return difference + previous;
}

uint32_t PackedTable::ReadHuffmanItem(const PackedColumn& column) {
    // Canonical code: d stays non-negative while the bits read so far are longer than every
    // code of the lengths seen; 62 steps keep d inside 64 bits.
    int64_t d = 0;
    uint32_t sum = 0;
    for (uint32_t k = 0;; ++k) {
        uint32_t count = 0;
        if (k >= 62 || !column.counts.Element(k, count) || cursor_.overrun()) {
            cursor_.Fail();
            return 0;
        }
        sum += count;
        // With one code of length 1 and two of length 2, the bits 1, 1 give d = 0 with sum 1, then
        // d = -1 with sum 3: entry 2, the third symbol.
        d = 2 * d + cursor_.ReadBit() - count;
        if (d < 0) break;
    }
    uint32_t symbol = 0;
    if (!column.symbols.Element(static_cast<uint32_t>(sum + d), symbol)) {
        cursor_.Fail();
        return 0;
    }
    // Symbols are values plus 1, so symbol 1 yields 0, the end of a list.
    if (symbol != 0) return symbol - 1;
    return column.base + cursor_.ReadBits(column.w2);  // escape
}

// Only nibble items depend on the value before them.
uint32_t PackedTable::ReadItem(const PackedColumn& column, uint32_t previous) {
    switch (column.coding) {
        case Coding::Pair:
            return ReadPairItem(column);
        case Coding::Nibble:
            return ReadNibbleItem(column, previous);
        case Coding::Huffman:
            return ReadHuffmanItem(column);
        default:
            cursor_.Fail();
            return 0;
    }
}

// Passes over whole list cells; every item consumes input, so damaged data ends at overrun.
bool PackedTable::SkipListCells(const PackedColumn& column, uint32_t cells, uint32_t previous) {
    // `previous` is not updated on the way: only the end of each cell matters here, not its
    // values.
    for (uint32_t row = 0; row < cells; ++row) {
        while (ReadItem(column, previous) != 0) {
            if (cursor_.overrun()) return false;
        }
        if (cursor_.overrun()) return false;
    }
    return true;
}

int PackedTable::DecodePair(const PackedColumn& column, uint32_t rowsBefore) {
    // With no prefix bits every item is the end marker: every cell is empty.
    if (column.w1 == 0) return Result(0);
    // Serves single-value columns as well, since their cells also close with the marker; a stored
    // 0 is just the marker.
    cursor_.Seek(lastValue_);
    if (!SkipListCells(column, rowsBefore, 0)) return Result(0);
    return Result(ReadPairItem(column));
}

// Skipping passes a previous value of 1 because with 0 an item of difference 0 would look like the
// end.
int PackedTable::DecodeNibble(const PackedColumn& column, uint32_t rowsBefore) {
    cursor_.SeekNibble(lastValue_);
    if (column.list) {
        // While skipping, only the end code may read as 0.
        if (!SkipListCells(column, rowsBefore, 1)) return Result(0);
        return Result(ReadNibbleItem(column, 0));
    }
    // Each row builds on the one before, so the rows from the block start must be decoded in turn,
    // beginning from 0 as the encoder did.
    uint32_t previous = 0;
    for (uint32_t row = 0; row < rowsBefore && !cursor_.overrun(); ++row)
        previous = ReadNibbleItem(column, previous);
    return Result(ReadNibbleItem(column, previous));
}

// A 0 in a single-value column is a plain value, not an end, so those rows are skipped by count.
int PackedTable::DecodeHuffman(const PackedColumn& column, uint32_t rowsBefore) {
    cursor_.Seek(lastValue_);
    if (column.list) {
        if (!SkipListCells(column, rowsBefore, 0)) return Result(0);
    } else {
        for (uint32_t row = 0; row < rowsBefore && !cursor_.overrun(); ++row)
            ReadHuffmanItem(column);
    }
    return Result(ReadHuffmanItem(column));
}

}  // namespace mondaro
