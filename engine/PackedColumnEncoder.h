#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PackedTableFormat.h"
#include "PackedTableWriter.h"

namespace mondaro {

// One column's section of a packed table file: its header, tables and data block.
struct EncodedColumn {
    std::vector<uint8_t> bytes;
    packed::Coding coding = packed::Coding::None;
    std::string error;  // why the column cannot be written; empty when it can
    bool ok() const { return error.empty(); }
};

// Encodes the column in the coding it asks for (or the smallest that fits), in blocks of
// 2^blockShift rows.
EncodedColumn EncodePackedColumn(const PackedTableWriter::Column& column, int blockShift);

}  // namespace mondaro
