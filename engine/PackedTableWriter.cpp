/*
 * Turns the added columns into the bytes of a packed column table: a ten-byte header, then the
 * encoded columns in the order they were added. Build settles the block shift, BuildWithShift
 * checks the shape and appends what EncodePackedColumn returns for each column, and Write sends
 * the finished bytes to a file. Building leaves the columns in place, so it can be repeated; the
 * codings and the used shift are recorded anew by each run of BuildWithShift.
 */
#include "PackedTableWriter.h"

#include "BigEndian.h"
#include "FileBytes.h"
#include "PackedColumnEncoder.h"

namespace mondaro {

using namespace packed;

namespace {

constexpr int kDefaultBlockShift = 5;

}  // namespace

PackedTableWriter::Column PackedTableWriter::SingleValues(const std::vector<uint32_t>& values,
                                                          Choice coding) {
    Column column;
    column.coding = coding;
    column.cells.reserve(values.size());
    for (uint32_t v : values)
        column.cells.push_back({v});
    return column;
}

PackedTableWriter::Column PackedTableWriter::Lists(const std::vector<std::vector<uint32_t>>& lists,
                                                   Choice coding) {
    Column column;
    column.coding = coding;
    column.list = true;
    column.cells = lists;
    return column;
}

bool PackedTableWriter::Fail(const std::string& why) {
    error_ = why;
    return false;
}

bool PackedTableWriter::Build(std::vector<uint8_t>& bytes) {
    // Any negative shift selects the default of 5, which makes blocks of 32 rows.
    int shift = blockShift_ >= 0 ? blockShift_ : kDefaultBlockShift;
    if (shift > 24) return Fail("block shift above 24");
    return BuildWithShift(shift, bytes);
}

bool PackedTableWriter::BuildWithShift(int shift, std::vector<uint8_t>& bytes) {
    error_.clear();
    codings_.clear();
    usedShift_ = shift;
    // These checks come before the output is touched, so failing one leaves the caller's bytes as
    // they were.
    if (columns_.size() > static_cast<size_t>(kMaxColumns)) return Fail("more than 7 columns");
    size_t rows = columns_.empty() ? 0 : columns_[0].cells.size();
    if (rows > kMax24) return Fail("more rows than 24 bits can count");
    for (const Column& column : columns_)
        if (column.cells.size() != rows) return Fail("columns of different lengths");

    bytes.assign(std::begin(kMagic), std::end(kMagic));
    // With 2 columns, 300 rows and shift 5, the magic is followed by 00 02, 00 01 2C and 05.
    AppendBigEndian(bytes, static_cast<uint32_t>(columns_.size()), 2);
    AppendBigEndian(bytes, static_cast<uint32_t>(rows), 3);
    bytes.push_back(static_cast<uint8_t>(shift));
    for (size_t c = 0; c < columns_.size(); ++c) {
        // The encoder must get the same shift as the header states. A column it refuses ends the
        // build with the earlier columns already in the output, so the bytes are usable only after
        // a true result.
        EncodedColumn encoded = EncodePackedColumn(columns_[c], shift);
        if (!encoded.ok()) return Fail("column " + std::to_string(c + 1) + ": " + encoded.error);
        bytes.insert(bytes.end(), encoded.bytes.begin(), encoded.bytes.end());
        codings_.push_back(encoded.coding);
    }
    return true;
}

bool PackedTableWriter::Write(const std::string& path) {
    std::vector<uint8_t> bytes;
    return Build(bytes) && WriteFileBytes(path, bytes, error_);
}

}  // namespace mondaro
