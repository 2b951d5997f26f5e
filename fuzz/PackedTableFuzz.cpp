// Every cell and list of every column of a table file made of the input.
#include <cstddef>
#include <cstdint>

#include "FuzzFiles.h"
#include "PackedTable.h"
#include "PackedTableFormat.h"

namespace {

// A damaged header can claim billions of rows; the first, last and some middle rows stand for
// the rest, so that one input stays quick.
constexpr int kEdgeRows = 200;
constexpr int kMaxListLength = 100000;

void ReadRow(mondaro::PackedTable& table, int row) {
    for (int column = 1; column <= table.ColumnCount(); ++column) {
        int value = table.Cell(column, row);
        uint8_t flags = table.ColumnFlags(column);
        bool list = mondaro::packed::IsListColumn(mondaro::packed::CodingOf(flags), flags);
        for (int n = 0; list && value > 0 && n < kMaxListLength; ++n)
            value = table.NextValue();
    }
    // The same row again column by column, as the dictionary's readers step along it.
    table.Cell(1, row);
    for (int column = 2; column <= table.ColumnCount() + 1; ++column)
        table.NextColumn();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFiles files;
    std::string path =
        files.Write("table.bin", std::string_view(reinterpret_cast<const char*>(data), size));
    mondaro::PackedTable table;
    if (!table.Open(path)) {
        Require(!table.error().empty(), "a refused table says why");
        return 0;
    }
    const int rows = table.RowCount();
    for (int row = 0; row <= rows && row <= kEdgeRows; ++row)
        ReadRow(table, row);
    for (int row = rows > kEdgeRows ? rows - kEdgeRows : rows + 1; row <= rows + 1; ++row)
        ReadRow(table, row);
    for (int step = 1; rows > 0 && step <= 16; ++step)
        ReadRow(table, static_cast<int>(int64_t{rows} * step / 17));
    Require(table.Cell(0, 1) == -1 && table.Cell(table.ColumnCount() + 1, 1) == -1,
            "a column outside the table reads -1");
    return 0;
}
