/*
 * Turns one column of cells into the bytes of its section, in the coding asked for or the one that
 * comes out smallest. Encode checks cells and parameters, then hands over to one encoder, which
 * scans the values to settle base, widths and tables before it writes the bit stream. Codings that
 * cannot compute a row's position add an index entry at each block start, so reading can begin
 * there. Section lays header, tables and data down in the order PackedTable parses them. A column
 * that cannot be held comes back as an error text instead of bytes.
 */
#include "PackedColumnEncoder.h"

#include <algorithm>
#include <optional>
#include <queue>
#include <unordered_map>

#include "BigEndian.h"
#include "BitWriter.h"

namespace mondaro {

using namespace packed;

namespace {

// Given lengths beyond this are refused; computed ones are flattened until they fit.
constexpr int kMaxHuffmanLength = 24;
// Caps the values that get a code of their own. The end of a list and the escape may come on top
// of it.
constexpr size_t kMaxHuffmanSymbols = 4096;

// Zero still takes one byte: 255 gives 1, 256 gives 2. The loop stops at 4, since a shift by 32
// would be undefined for a 32-bit value.
int BytesFor(uint32_t value) {
    int bytes = 1;
    while (bytes < 4 && (value >> (8 * bytes)) != 0)
        ++bytes;
    return bytes;
}

// One column section as it goes into the file.
class Section {
public:
    // The fixed nine-byte header: flags, two widths, then base and step in three bytes each.
    // Callers must have checked that base and step fit 24 bits.
    Section(uint8_t flags, int w1, int w2, uint32_t base, uint32_t step) {
        bytes_.push_back(flags);
        bytes_.push_back(static_cast<uint8_t>(w1));
        bytes_.push_back(static_cast<uint8_t>(w2));
        AppendBigEndian(bytes_, base, 3);
        AppendBigEndian(bytes_, step, 3);
    }
    // Writes the element size, a three-byte count and the elements. An elementSize of 0 picks the
    // width of the largest element; all elements share it, so a reader finds entry i by
    // multiplication. Returns false, with nothing appended, when the count does not fit.
    bool Table(const std::vector<uint32_t>& elements, int elementSize = 0) {
        if (elements.size() > kMax24) return false;
        if (elementSize == 0) {
            uint32_t largest =
                elements.empty() ? 0 : *std::max_element(elements.begin(), elements.end());
            elementSize = BytesFor(largest);
        }
        bytes_.push_back(static_cast<uint8_t>(elementSize));
        AppendBigEndian(bytes_, static_cast<uint32_t>(elements.size()), 3);
        for (uint32_t element : elements)
            AppendBigEndian(bytes_, element, elementSize);
        return true;
    }
    // Goes last in a section: the three-byte length tells the reader where the next column's
    // header begins.
    bool Data(const BitWriter& bits) {
        if (bits.bytes().size() > kMax24) return false;
        AppendBigEndian(bytes_, static_cast<uint32_t>(bits.bytes().size()), 3);
        bytes_.insert(bytes_.end(), bits.bytes().begin(), bits.bytes().end());
        return true;
    }
    // Moves the bytes out, so the section is spent afterwards.
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

using Encoded = EncodedColumn;

Encoded Failure(const std::string& why) {
    Encoded result;
    result.error = why;
    return result;
}

// Empties the section, so it must be the last step, after the tables and data are in.
Encoded Finish(Section& section, Coding coding) {
    Encoded result;
    result.bytes = section.Take();
    result.coding = coding;
    return result;
}

// Plain and delta fixed columns share one coding; EncodeFixedDelta adds the delta flag itself
// instead of coming through here.
uint8_t FlagsOf(Coding coding, bool list) {
    uint8_t flags = 0;
    switch (coding) {
        case Coding::Identity:
            flags = kIdentity;
            break;
        case Coding::Fixed:
            flags = kFixed;
            break;
        case Coding::Pair:
            flags = kPair;
            break;
        case Coding::Nibble:
            flags = kNibble;
            break;
        case Coding::Huffman:
            flags = kHuffman;
            break;
        case Coding::None:
            break;
    }
    return static_cast<uint8_t>(flags | (list ? kList : 0));
}

class ColumnEncoder {
public:
    // Keeps references only, so the column must outlive the encoder. A shift of 3 gives blocks of
    // 8 rows; it must stay below 32.
    ColumnEncoder(const PackedTableWriter::Column& column, int shift)
        : column_(column), params_(column.parameters), blockSize_(uint32_t{1} << shift) {}

    // Validation comes first because the single-value encoders read the first element of a cell
    // unchecked. A negative base, step or width means that the encoder chooses it. EncodeSmallest
    // calls back into this method with each concrete choice.
    Encoded Encode(PackedTableWriter::Choice choice) {
        using Choice = PackedTableWriter::Choice;
        std::string invalid = Validate(choice);
        if (!invalid.empty()) return Failure(invalid);
        // The header holds the base and the step in three bytes each.
        if (params_.base > static_cast<int64_t>(kMax24)) return Failure("base beyond 24 bits");
        if (params_.step > static_cast<int64_t>(kMax24)) return Failure("step beyond 24 bits");
        switch (choice) {
            case Choice::None:
                return EncodeNone();
            case Choice::Identity:
                return EncodeIdentity();
            case Choice::Fixed:
                return EncodeFixed();
            case Choice::FixedDelta:
                return EncodeFixedDelta();
            case Choice::Pair:
                return EncodePair();
            case Choice::Nibble:
                return EncodeNibble();
            case Choice::Huffman:
                return EncodeHuffman();
            case Choice::Smallest:
                return EncodeSmallest();
        }
        return Failure("unknown coding");
    }

private:
    using Choice = PackedTableWriter::Choice;

    uint32_t rows() const { return static_cast<uint32_t>(column_.cells.size()); }
    // With blocks of 8 these are rows 0, 8, 16 and so on, counted from 0.
    bool blockStart(uint32_t row0) const { return row0 % blockSize_ == 0; }
    // Only for single-value columns, where Validate has made sure that the cell holds exactly one
    // value; a list cell may be empty.
    uint32_t value(uint32_t row0) const { return column_.cells[row0][0]; }

    // Returns an empty text when the column is acceptable. Smallest counts as a list coding
    // because EncodeSmallest leaves the single-value codings out for lists.
    std::string Validate(Choice choice) const {
        bool listCoding = choice == Choice::Pair || choice == Choice::Nibble ||
                          choice == Choice::Huffman || choice == Choice::Smallest;
        if (column_.list && !listCoding)
            return "a list column needs the pair, nibble or huffman coding";
        for (const auto& cell : column_.cells) {
            if (!column_.list && cell.size() != 1) return "a single-value cell must hold one value";
            // The reader takes an item of 0 as the end of the cell, so a stored 0 would cut the
            // list short and shift the cells after it.
            if (column_.list && std::find(cell.begin(), cell.end(), 0u) != cell.end())
                return "a list cannot hold the value 0 (it ends the list)";
        }
        return {};
    }

    // A given base wins. Otherwise it is the smallest value the predicate admits, or 0 if there is
    // none: 300, 305 and 320 give base 300 and offsets 0, 5 and 20. The result is capped to what
    // the header can hold; larger values carry the rest in their offsets.
    template <typename Predicate>
    uint32_t ChosenBase(Predicate include) const {
        if (params_.base >= 0) return static_cast<uint32_t>(params_.base);
        std::optional<uint32_t> smallest;
        for (const auto& cell : column_.cells)
            for (uint32_t v : cell)
                if (include(v) && (!smallest || v < *smallest)) smallest = v;
        return std::min(smallest.value_or(0), kMax24);
    }

    // Encodes the column in full with each candidate and compares whole sections, tables included.
    // Candidates that fail are passed over. The list holds neither Smallest nor None, so the
    // recursion through Encode ends after one level.
    Encoded EncodeSmallest() {
        std::vector<Choice> choices = {Choice::Pair, Choice::Nibble, Choice::Huffman};
        if (!column_.list) {
            // Placed in front because the strict comparison below lets the earlier candidate win a
            // tie.
            choices.insert(choices.begin(), {Choice::Identity, Choice::Fixed, Choice::FixedDelta});
        }
        Encoded best = Failure("no coding can hold this column");
        for (Choice choice : choices) {
            Encoded candidate = Encode(choice);
            if (candidate.ok() && (!best.ok() || candidate.bytes.size() < best.bytes.size()))
                best = std::move(candidate);
        }
        return best;
    }

    // Cell values are not stored at all. The empty data block is still needed, since the reader
    // expects a length after each header that is not an identity one.
    Encoded EncodeNone() {
        Section section(0, 0, 0, 0, 0);
        section.Data(BitWriter());
        return Finish(section, Coding::None);
    }

    // Holds only for consecutive values such as 5, 6, 7. The section is the bare header with base
    // 5, with no tables or data block, and the reader adds the row number to the base.
    Encoded EncodeIdentity() {
        uint32_t base = rows() ? value(0) : 0;
        if (params_.base >= 0) base = static_cast<uint32_t>(params_.base);
        if (base > kMax24) return Failure("identity base beyond 24 bits");
        for (uint32_t r = 0; r < rows(); ++r)
            if (value(r) != base + r) return Failure("values are not consecutive");
        Section section(kIdentity, 0, 0, base, 0);
        return Finish(section, Coding::Identity);
    }

    // Stores each value as an offset of w2 bits. Values 10, 13 and 17 get base 10 and offsets 0, 3
    // and 7, which take three bits. No index is needed, as row r starts at bit r * w2.
    Encoded EncodeFixed() {
        uint32_t base = ChosenBase([](uint32_t) { return true; });
        uint32_t largest = 0;
        for (uint32_t r = 0; r < rows(); ++r) {
            if (value(r) < base) return Failure("value below the base");
            largest = std::max(largest, value(r) - base);
        }
        int w2 = params_.w2 >= 0 ? params_.w2 : std::max(1, BitsFor(largest));
        if (w2 > kMaxFieldBits || BitsFor(largest) > w2) return Failure("values wider than W2");
        BitWriter bits;
        for (uint32_t r = 0; r < rows(); ++r)
            bits.Write(value(r) - base, w2);
        Section section(kFixed, 0, w2, base, 0);
        if (!section.Data(bits)) return Failure("data block too long");
        return Finish(section, Coding::Fixed);
    }

    // Keeps each block's first value in the index and the other rows as the difference from the
    // row before, less a common step. Values 100, 103 and 110 have differences 3 and 7, so the
    // step is 3 and the fields are 0 and 4.
    Encoded EncodeFixedDelta() {
        // Differences wrap modulo 2^32 exactly as the reader adds them.
        std::optional<uint32_t> smallest;
        for (uint32_t r = 1; r < rows(); ++r)
            if (!blockStart(r)) {
                // A fall wraps to a large number: one down is 4294967295. With the chosen step
                // capped at 24 bits, such a difference needs a very wide field.
                uint32_t d = value(r) - value(r - 1);
                if (!smallest || d < *smallest) smallest = d;
            }
        uint32_t step = params_.step >= 0 ? static_cast<uint32_t>(params_.step)
                                          : std::min(smallest.value_or(0), kMax24);
        if (step > kMax24) return Failure("step beyond 24 bits");
        uint32_t largest = 0;
        // A block's first row keeps a field of 0 that nobody reads, so that the field of row r
        // stays at bit r * w2 and the reader can seek by multiplication.
        std::vector<uint32_t> fields(rows(), 0);
        std::vector<uint32_t> index;
        for (uint32_t r = 0; r < rows(); ++r) {
            if (blockStart(r)) {
                index.push_back(value(r));
                continue;
            }
            fields[r] = value(r) - value(r - 1) - step;
            largest = std::max(largest, fields[r]);
        }
        int w2 = params_.w2 >= 0 ? params_.w2 : std::max(1, BitsFor(largest));
        if (w2 < 1 || w2 > kMaxFieldBits || BitsFor(largest) > w2)
            return Failure("differences wider than W2");
        BitWriter bits;
        for (uint32_t field : fields)
            bits.Write(field, w2);
        // The base is 0 because the index holds full values; only the step matters to the reader.
        Section section(kFixed | kDelta, 0, w2, 0, step);
        if (!section.Table(index) || !section.Data(bits)) return Failure("table too large");
        return Finish(section, Coding::Fixed);
    }

    // The items to write before the end marker. A 0 in a single-value cell needs no item, because
    // the reader returns 0 when it meets the marker at once.
    std::vector<uint32_t> Items(uint32_t row0) const {
        if (column_.list) return column_.cells[row0];
        if (value(row0) == 0) return {};  // a single 0 is stored as the empty cell
        return column_.cells[row0];
    }

    // Splits each offset of w2 bits into a w1-bit prefix and a suffix. The prefix of all ones is
    // the end marker and cannot start a value: with w1 = 2 and w2 = 5 the prefixes 0 to 2 are
    // usable, so the largest offset is 2 * 8 + 7 = 23.
    Encoded EncodePair() {
        uint64_t itemCount = 0;
        uint32_t largest = 0;
        // Zeros are left out because they are stored as empty cells and would only pull the base
        // down.
        uint32_t base = ChosenBase([](uint32_t v) { return v != 0; });
        for (uint32_t r = 0; r < rows(); ++r)
            for (uint32_t v : Items(r)) {
                if (v < base) return Failure("value below the base");
                largest = std::max(largest, v - base);
                ++itemCount;
            }
        int w1 = params_.w1, w2 = params_.w2;
        // Tries the width pairs, holding to a width that was given. The cost is w2 bits per item
        // plus w1 bits per cell for the marker. Four one-item rows with largest offset 5 cost 20
        // bits both as 1/4 and as 2/3; the first found, 1/4, stays.
        if (w1 < 0 || w2 < 0) {
            uint64_t bestCost = UINT64_MAX;
            for (int a = 1; a <= kMaxFieldBits; ++a)
                for (int b = a; b <= kMaxFieldBits; ++b) {
                    if ((params_.w1 >= 0 && a != params_.w1) ||
                        (params_.w2 >= 0 && b != params_.w2))
                        continue;
                    // The prefix of the largest offset must stay below the all-ones marker.
                    if ((uint64_t{largest} >> (b - a)) > (uint64_t{1} << a) - 2) continue;
                    uint64_t cost = itemCount * static_cast<uint64_t>(b) + uint64_t{rows()} * a;
                    if (cost < bestCost) bestCost = cost, w1 = a, w2 = b;
                }
            if (bestCost == UINT64_MAX) return Failure("no pair widths hold these values");
        }
        // Checked again because the search, and its test, is skipped when both widths are given.
        if (w1 < 1 || w2 < w1 || w2 > kMaxFieldBits ||
            (uint64_t{largest} >> (w2 - w1)) > (uint64_t{1} << w1) - 2)
            return Failure("values do not fit the pair widths");
        BitWriter bits;
        std::vector<uint32_t> index;
        int suffix = w2 - w1;
        for (uint32_t r = 0; r < rows(); ++r) {
            // The bit position where the block's first cell begins; the reader seeks there and
            // skips cells up to its row.
            if (blockStart(r)) index.push_back(static_cast<uint32_t>(bits.bitCount()));
            for (uint32_t v : Items(r)) {
                uint64_t x = v - base;
                // With w1 = 2 and w2 = 5, offset 13 is written as prefix 1 and suffix 5, since 1 *
                // 8 + 5 = 13.
                bits.Write(x >> suffix, w1);
                bits.Write(x & ((uint64_t{1} << suffix) - 1), suffix);
            }
            // Single-value cells get the marker too, because the reader skips pair cells by
            // looking for it whether or not the column is a list.
            bits.Write((uint64_t{1} << w1) - 1, w1);
        }
        // The index entries were narrowed to 32 bits while the stream grew; a stream too long for
        // them is dropped here before they are used.
        if (bits.bitCount() > UINT32_MAX) return Failure("data block too long");
        Section section(FlagsOf(Coding::Pair, column_.list), w1, w2, base, 0);
        if (!section.Table(index) || !section.Data(bits)) return Failure("table too large");
        return Finish(section, Coding::Pair);
    }

    // The stream of nibble items: each value as a difference from the one before it.
    struct NibbleItem {
        // Written, less the base, when the difference has no code.
        uint32_t value;
        uint32_t difference;
    };

    // Differences restart from 0 at each list cell and, in a single-value column, at each block,
    // the places where the reader starts afresh. The list 5, 8, 7 gives 5, 3 and 4294967295, which
    // is -1 modulo 2^32.
    std::vector<std::vector<NibbleItem>> NibbleItems() const {
        std::vector<std::vector<NibbleItem>> cells(rows());
        uint32_t previous = 0;
        for (uint32_t r = 0; r < rows(); ++r) {
            if (column_.list || blockStart(r)) previous = 0;
            for (uint32_t v : column_.cells[r]) {
                cells[r].push_back({v, v - previous});
                previous = v;
            }
        }
        return cells;
    }

    // Picks the differences worth a code; the position in the returned table is the code. Ties in
    // frequency go to the smaller difference, so the hash map's order does not affect the output.
    std::vector<uint32_t> ChooseDifferences(
        const std::vector<std::vector<NibbleItem>>& cells) const {
        // In a list, a difference of -1 would read as the end while cells are skipped.
        std::unordered_map<uint32_t, uint64_t> frequency;
        uint32_t lowest = UINT32_MAX, highest = 0;
        for (const auto& cell : cells)
            for (const NibbleItem& item : cell) {
                // The reader skips list cells with a previous value of 1, and 1 plus 4294967295
                // wraps to 0. Such items are left to the escape.
                if (!(column_.list && item.difference == UINT32_MAX)) ++frequency[item.difference];
                lowest = std::min(lowest, item.value);
                highest = std::max(highest, item.value);
            }
        std::vector<std::pair<uint32_t, uint64_t>> ranked(frequency.begin(), frequency.end());
        std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        // An estimate: the escape nibble plus the whole range of values in nibbles. A range of 300
        // takes 9 bits, so three nibbles and four in all. The real width depends on which values
        // end up escaped.
        int escapeNibbles = 1 + (BitsFor(highest >= lowest ? highest - lowest : 0) + 3) / 4;
        std::vector<uint32_t> table;
        if (column_.list) table.push_back(0);  // code 0 ends a list
        for (const auto& [difference, count] : ranked) {
            if (table.size() >= static_cast<size_t>(kNibbleCodes)) break;
            int codeNibbles = table.size() < static_cast<size_t>(kNibbleOneNibbleCodes) ? 1 : 2;
            // Compares nibbles saved in the data with nibbles spent in the table. Difference 1
            // seen three times, with a 4-nibble escape and a 1-nibble code, saves 9 against 2 and
            // is taken. A miss does not end the loop, since a later, smaller difference may cost
            // fewer table bytes.
            uint64_t saved =
                count * static_cast<uint64_t>(std::max(0, escapeNibbles - codeNibbles));
            if (saved > static_cast<uint64_t>(2 * BytesFor(difference)))
                table.push_back(difference);
        }
        return table;
    }

    // Writes each item as the code of its difference, or as an escape followed by the value
    // itself. Given differences are used as they stand; otherwise ChooseDifferences makes the
    // table.
    Encoded EncodeNibble() {
        auto cells = NibbleItems();
        std::vector<uint32_t> table =
            params_.differences.empty() ? ChooseDifferences(cells) : params_.differences;
        if (table.size() > static_cast<size_t>(kNibbleCodes))
            return Failure("difference table too long");
        std::unordered_map<uint32_t, int> codeOf;
        // Code 0 is the end of a list, so entry 0 of a list's table is never given to an item.
        // When a difference occurs twice, emplace keeps the lower code, which is never the longer
        // one.
        for (size_t code = column_.list ? 1 : 0; code < table.size(); ++code)
            if (!(column_.list && table[code] == UINT32_MAX))
                codeOf.emplace(table[code], static_cast<int>(code));

        // Base and width serve the escaped values alone, so these must be gathered before either
        // is chosen.
        std::vector<uint32_t> escaped;
        for (const auto& cell : cells)
            for (const NibbleItem& item : cell)
                if (!codeOf.count(item.difference)) escaped.push_back(item.value);
        uint32_t base = params_.base >= 0 ? static_cast<uint32_t>(params_.base)
                        : escaped.empty()
                            ? 0
                            : std::min(*std::min_element(escaped.begin(), escaped.end()), kMax24);
        uint32_t largest = 0;
        for (uint32_t v : escaped) {
            if (v < base) return Failure("escaped value below the base");
            largest = std::max(largest, v - base);
        }
        // Counts nibbles including the escape itself: a largest offset of 300 needs 9 bits,
        // rounded up to three nibbles, so w2 is 4 and the field has 12 bits.
        int w2 = params_.w2 >= 0 ? params_.w2 : 1 + (BitsFor(largest) + 3) / 4;
        if (w2 < 1 || (w2 - 1) * 4 > kMaxFieldBits || BitsFor(largest) > (w2 - 1) * 4)
            return Failure("escaped values wider than W2");

        BitWriter bits;
        std::vector<uint32_t> index;
        for (uint32_t r = 0; r < rows(); ++r) {
            // Counted in nibbles, not bits. The division is exact because the stream is made of
            // whole nibbles.
            if (blockStart(r)) index.push_back(static_cast<uint32_t>(bits.bitCount() / 4));
            for (const NibbleItem& item : cells[r]) {
                auto found = codeOf.find(item.difference);
                if (found == codeOf.end()) {
                    bits.WriteNibble(kNibbleEscape);
                    bits.Write(item.value - base, (w2 - 1) * 4);
                } else if (found->second < kNibbleOneNibbleCodes) {
                    bits.WriteNibble(static_cast<uint32_t>(found->second));
                } else {
                    // The first nibble carries the high part and the second the low four bits.
                    // With 12 one-nibble codes, code 30 leaves 18 and is written as 13 and 2.
                    int code = found->second - kNibbleOneNibbleCodes;
                    bits.WriteNibble(static_cast<uint32_t>(kNibbleOneNibbleCodes + code / 16));
                    bits.WriteNibble(static_cast<uint32_t>(code % 16));
                }
            }
            // Single-value cells need no end code, as each holds exactly one item.
            if (column_.list) bits.WriteNibble(0);
        }
        Section section(FlagsOf(Coding::Nibble, column_.list), 0, w2, base, 0);
        // The difference table must precede the block index; the reader tells them apart only by
        // order.
        if (!section.Table(table) || !section.Table(index) || !section.Data(bits))
            return Failure("table too large");
        return Finish(section, Coding::Nibble);
    }

    // Huffman symbols: value v is symbol v + 1, symbol 0 is the escape to a raw value.
    std::map<uint32_t, int> HuffmanLengths(
        const std::unordered_map<uint32_t, uint64_t>& frequency) const {
        // Decides which symbols get a code. The most frequent come first, so the cap cuts off the
        // rarest.
        std::vector<std::pair<uint32_t, uint64_t>> ranked(frequency.begin(), frequency.end());
        std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        std::vector<std::pair<uint32_t, uint64_t>> coded;
        uint64_t escapes = 0;
        for (const auto& [symbol, count] : ranked) {
            // Symbol 1 stands for value 0, which ends a list. It is coded however rare it is,
            // while other values seen just once go to the escape.
            bool listEnd = column_.list && symbol == 1;
            if (listEnd || (coded.size() < kMaxHuffmanSymbols && count >= 2 && symbol != 0))
                coded.push_back({symbol, count});
            else
                escapes += count;
        }
        // The escape competes with the summed count of all it stands for, and gets no code when
        // nothing needs it.
        if (escapes > 0) coded.push_back({0, escapes});
        return LimitedHuffmanLengths(coded);
    }

    // Code lengths are the leaf depths of a Huffman tree. Counts 5, 2 and 1 merge 1 with 2, then 3
    // with 5, which gives lengths 1, 2 and 2.
    static std::map<uint32_t, int> LimitedHuffmanLengths(
        std::vector<std::pair<uint32_t, uint64_t>> symbols) {
        std::map<uint32_t, int> lengths;
        // A lone symbol would sit at the root with a code of no bits, so it is given one bit.
        if (symbols.size() == 1) {
            lengths[symbols[0].first] = 1;
            return lengths;
        }
        for (;;) {
            // Leaves take the first numbers and merged nodes the ones after; n symbols make n - 1
            // merges, so 2n slots are enough. A parent of -1 marks the root.
            std::vector<int> parent(2 * symbols.size(), -1);
            using Node = std::pair<uint64_t, int>;
            // Smallest count on top; equal counts go by node number, which keeps the result
            // repeatable.
            std::priority_queue<Node, std::vector<Node>, std::greater<Node>> queue;
            for (size_t i = 0; i < symbols.size(); ++i)
                queue.push({symbols[i].second, static_cast<int>(i)});
            int next = static_cast<int>(symbols.size());
            while (queue.size() > 1) {
                Node a = queue.top();
                queue.pop();
                Node b = queue.top();
                queue.pop();
                parent[a.second] = parent[b.second] = next;
                queue.push({a.first + b.first, next++});
            }
            int longest = 0;
            for (size_t i = 0; i < symbols.size(); ++i) {
                int depth = 0;
                for (int n = static_cast<int>(i); parent[n] != -1; n = parent[n])
                    ++depth;
                lengths[symbols[i].first] = depth;
                longest = std::max(longest, depth);
            }
            if (longest <= kMaxHuffmanLength) return lengths;
            // Halving narrows the gaps between counts, and adding 1 keeps them above zero.
            // Repeated, it brings them down to 1 or 2, where the tree is nearly balanced and its
            // depth falls within the limit, so the loop ends.
            for (auto& symbol : symbols)
                symbol.second = symbol.second / 2 + 1;
            lengths.clear();
        }
    }

    // Gives frequent values short codes and writes the rest as the escape code plus w2 raw bits.
    // The file holds only the number of codes of each length and the symbols in code order, from
    // which the reader rebuilds the codes.
    Encoded EncodeHuffman() {
        std::unordered_map<uint32_t, uint64_t> frequency;
        for (const auto& cell : column_.cells) {
            // The largest 32-bit value has no symbol, since adding 1 would wrap to 0; it is
            // counted as an escape.
            for (uint32_t v : cell)
                ++frequency[v == UINT32_MAX ? 0 : v + 1];
            if (column_.list) ++frequency[1];  // the end of the list
        }
        // A column without rows still gets one code, as the steps below read the last entry of the
        // symbol order.
        if (frequency.empty()) frequency[1] = 1;
        std::map<uint32_t, int> lengths =
            params_.huffmanLengths.empty() ? HuffmanLengths(frequency) : params_.huffmanLengths;

        // Canonical order: shorter codes first, then more frequent, then lower symbol.
        std::vector<uint32_t> order;
        for (const auto& [symbol, length] : lengths) {
            if (length < 1 || length > kMaxHuffmanLength) return Failure("invalid code length");
            order.push_back(symbol);
        }
        std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            if (lengths[a] != lengths[b]) return lengths[a] < lengths[b];
            uint64_t fa = frequency.count(a) ? frequency[a] : 0,
                     fb = frequency.count(b) ? frequency[b] : 0;
            return fa != fb ? fa > fb : a < b;
        });
        std::unordered_map<uint32_t, std::pair<uint64_t, int>> codeOf;
        // One slot per length; the order is sorted by length, so its last symbol has the longest.
        std::vector<uint32_t> counts(static_cast<size_t>(lengths[order.back()]), 0);
        uint64_t code = 0;
        int length = 0;
        for (uint32_t symbol : order) {
            // Each code is the one before plus 1, with zeros appended when the length grows:
            // lengths 1, 2 and 2 give 0, 10 and 11. Lengths 1, 1 and 1 would need code 2 in one
            // bit, which the check below refuses.
            code <<= (lengths[symbol] - length);
            length = lengths[symbol];
            if (BitsFor(code) > length) return Failure("code lengths do not form a prefix code");
            codeOf[symbol] = {code++, length};
            ++counts[static_cast<size_t>(length - 1)];
        }
        for (uint32_t count : counts)
            if (count > 0xFFFF) return Failure("too many codes of one length");

        // Given lengths may leave out values that occur, so the escapes are gathered from the
        // final code, not from the frequencies.
        std::vector<uint32_t> escaped;
        for (const auto& cell : column_.cells)
            for (uint32_t v : cell)
                if (v == UINT32_MAX || !codeOf.count(v + 1)) escaped.push_back(v);
        if (!escaped.empty() && !codeOf.count(0))
            return Failure("values outside the code need an escape");
        if (column_.list && !codeOf.count(1)) return Failure("a list column needs the end symbol");
        uint32_t base = params_.base >= 0 ? static_cast<uint32_t>(params_.base)
                        : escaped.empty()
                            ? 0
                            : std::min(*std::min_element(escaped.begin(), escaped.end()), kMax24);
        uint32_t largest = 0;
        for (uint32_t v : escaped) {
            if (v < base) return Failure("escaped value below the base");
            largest = std::max(largest, v - base);
        }
        // Width of the raw value after an escape code.
        int w2 = params_.w2 >= 0 ? params_.w2 : std::max(1, BitsFor(largest));
        if (w2 > kMaxFieldBits || BitsFor(largest) > w2)
            return Failure("escaped values wider than W2");

        BitWriter bits;
        std::vector<uint32_t> index;
        auto writeSymbol = [&](uint32_t symbol) {
            bits.Write(codeOf[symbol].first, codeOf[symbol].second);
        };
        for (uint32_t r = 0; r < rows(); ++r) {
            // The index holds bit positions, as codes do not line up with nibbles or bytes.
            if (blockStart(r)) index.push_back(static_cast<uint32_t>(bits.bitCount()));
            for (uint32_t v : column_.cells[r]) {
                if (v != UINT32_MAX && codeOf.count(v + 1)) {
                    writeSymbol(v + 1);
                } else {
                    writeSymbol(0);
                    bits.Write(v - base, w2);
                }
            }
            if (column_.list) writeSymbol(1);
        }
        if (bits.bitCount() > UINT32_MAX) return Failure("data block too long");
        Section section(FlagsOf(Coding::Huffman, column_.list), 0, w2, base, 0);
        // Counts, symbols, index, data: the order ParseColumns expects. The counts have a fixed
        // element size, because the reader ignores the size in their record.
        if (!section.Table(counts, kHuffmanCountElementSize) || !section.Table(order) ||
            !section.Table(index) || !section.Data(bits))
            return Failure("table too large");
        return Finish(section, Coding::Huffman);
    }

    const PackedTableWriter::Column& column_;
    const PackedTableWriter::Parameters& params_;
    uint32_t blockSize_;
};

}  // namespace

EncodedColumn EncodePackedColumn(const PackedTableWriter::Column& column, int blockShift) {
    return ColumnEncoder(column, blockShift).Encode(column.coding);
}

}  // namespace mondaro
