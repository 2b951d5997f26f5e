/*
 * Prints a packed table as text: a line with its dimensions, then a line for each row with its
 * number and its cells after tabs. Rows and columns count from 1. A file that cannot be opened
 * prints REFUSED and gives status 1.
 */
#include <cstdio>
#include <string>

#include "DumpCommands.h"
#include "PackedTable.h"

using mondaro::PackedTable;
namespace packed = mondaro::packed;

namespace {

// Cell gives the first value and NextValue the following ones, so no other Cell call may come
// between. A first value of 0 leaves the cell empty; later 0 or -1 ends the list: 4, 7, 0 prints
// "4,7".
void PrintListCell(PackedTable& table, int column, int row) {
    int value = table.Cell(column, row);
    if (value == 0) return;
    std::printf("%d", value);
    for (value = table.NextValue(); value != 0 && value != -1; value = table.NextValue())
        std::printf(",%d", value);
}

}  // namespace

int DumpTable(const std::string& file) {
    PackedTable table;
    if (!table.Open(file)) {
        std::printf("REFUSED\n");
        std::fprintf(stderr, "%s\n", table.error().c_str());
        return 1;
    }
    std::printf("columns %d rows %d shift %d\n", table.ColumnCount(), table.RowCount(),
                table.BlockShift());
    for (int row = 1; row <= table.RowCount(); ++row) {
        std::printf("%d", row);
        for (int column = 1; column <= table.ColumnCount(); ++column) {
            std::putchar('\t');
            uint8_t flags = table.ColumnFlags(column);
            if (packed::IsListColumn(packed::CodingOf(flags), flags))
                PrintListCell(table, column, row);
            else
                std::printf("%d", table.Cell(column, row));
        }
        std::putchar('\n');
    }
    return 0;
}
