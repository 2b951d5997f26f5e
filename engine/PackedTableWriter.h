#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "PackedTableFormat.h"

namespace mondaro {

// Writes a packed column table file from columns of values. Each column's coding and
// parameters are either given or chosen to make the column small.
class PackedTableWriter {
public:
    enum class Choice { Smallest, None, Identity, Fixed, FixedDelta, Pair, Nibble, Huffman };

    // Parameters left at -1 (or empty) are chosen by the writer.
    struct Parameters {
        int w1 = -1;
        int w2 = -1;
        int64_t base = -1;
        int64_t step = -1;
        std::vector<uint32_t> differences;       // nibble difference table, by code
        std::map<uint32_t, int> huffmanLengths;  // code length by symbol (0 = escape)
    };

    struct Column {
        Choice coding = Choice::Smallest;
        bool list = false;
        // One cell per row; a single-value column has exactly one element in every cell.
        std::vector<std::vector<uint32_t>> cells;
        Parameters parameters;
    };

    static Column SingleValues(const std::vector<uint32_t>& values,
                               Choice coding = Choice::Smallest);
    static Column Lists(const std::vector<std::vector<uint32_t>>& lists,
                        Choice coding = Choice::Smallest);

    // A block is 2^shift rows; -1 lets the writer choose.
    explicit PackedTableWriter(int blockShift = -1) : blockShift_(blockShift) {}

    void AddColumn(Column column) { columns_.push_back(std::move(column)); }

    bool Build(std::vector<uint8_t>& bytes);
    bool Write(const std::string& path);

    // The coding each column got in the last Build.
    const std::vector<packed::Coding>& codings() const { return codings_; }
    int blockShift() const { return usedShift_; }
    const std::string& error() const { return error_; }

private:
    bool BuildWithShift(int shift, std::vector<uint8_t>& bytes);
    bool Fail(const std::string& why);

    int blockShift_;
    int usedShift_ = 0;
    std::vector<Column> columns_;
    std::vector<packed::Coding> codings_;
    std::string error_;
};

}  // namespace mondaro
