#pragma once

#include <cstdint>
#include <string>

#include "BitCursor.h"
#include "MappedFile.h"
#include "PackedTableFormat.h"

namespace mondaro {

// Reader of a packed column table file, decoded in place from a read-only mapping.
// One cursor and one current cell per object: a Cell and the NextValue calls that continue
// its list must not be interleaved with other reads of the same table.
class PackedTable {
public:
    // A failed open keeps the table as it was, open or not; error() then says why.
    bool Open(const std::string& path);
    void Close();

    // First value of the cell (1-based column and row); -1 when out of range or not decodable.
    int Cell(int column, int row);
    // Next element of the list cell last read by Cell; 0 at its end, -1 with nothing to continue.
    int NextValue();
    // Cell of the next column in the current row.
    int NextColumn();

    int ColumnCount() const { return columnCount_; }
    int RowCount() const { return rowCount_; }
    // The block shift as the header states it.
    int BlockShift() const { return headerShift_; }
    // The column's flags byte, 0 for a column outside 1..ColumnCount.
    uint8_t ColumnFlags(int column) const;

    // Why Open failed, for messages that name the file.
    const std::string& error() const { return error_; }

private:
    // A table record inside the mapping: elements of `size` bytes each.
    struct TableView {
        const uint8_t* elements = nullptr;
        uint32_t count = 0;
        int size = 0;
        bool Element(uint32_t index, uint32_t& value) const;
    };

    struct PackedColumn {
        uint8_t flags = 0;
        packed::Coding coding = packed::Coding::None;
        bool list = false;
        int w1 = 0;
        int w2 = 0;
        uint32_t base = 0;
        uint32_t step = 0;
        TableView counts;   // Huffman code-length counts
        TableView symbols;  // Huffman symbols, or the nibble difference table
        TableView blockIndex;
        const uint8_t* data = nullptr;
        uint32_t dataLength = 0;
    };

    class HeaderParser;

    bool Load(const std::string& path);
    bool Refuse(const std::string& why);
    bool ParseColumns(const uint8_t* at, const uint8_t* end);

    int Decode(const PackedColumn& column, uint32_t row0, uint32_t blockRow0);
    int DecodeFixed(const PackedColumn& column, uint32_t row0, uint32_t blockRow0);
    int DecodePair(const PackedColumn& column, uint32_t rowsBefore);
    int DecodeNibble(const PackedColumn& column, uint32_t rowsBefore);
    int DecodeHuffman(const PackedColumn& column, uint32_t rowsBefore);
    uint32_t ReadPairItem(const PackedColumn& column);
    uint32_t ReadNibbleItem(const PackedColumn& column, uint32_t previous);
    uint32_t ReadHuffmanItem(const PackedColumn& column);
    uint32_t ReadItem(const PackedColumn& column, uint32_t previous);
    bool SkipListCells(const PackedColumn& column, uint32_t cells, uint32_t previous);
    int Result(uint32_t value);

    MappedFile file_;
    std::string error_;
    int columnCount_ = 0;
    int rowCount_ = 0;
    int headerShift_ = 0;
    int blockShift_ = 0;  // the header's shift, at most 24
    PackedColumn columns_[packed::kMaxColumns];

    int currentColumn_ = 0;
    int currentRow_ = 0;
    uint32_t lastValue_ = 0;
    BitCursor cursor_;
};

}  // namespace mondaro
