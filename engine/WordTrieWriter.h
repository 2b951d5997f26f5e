#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "TrieShape.h"
#include "TrieTables.h"
#include "TrieValueTable.h"

namespace mondaro {

// Builds a word file and its decoding tables from a list of distinct words in the order that
// becomes their numbering. By default it picks the smallest encoding; the options force link
// kinds, placement and value forms so that every record form a reader must handle occurs.
class WordTrieWriter {
public:
    enum class SiblingLinks { Smallest, Follows, ShortOffset, LongOffset, Mixed };
    enum class ChildLinks { Smallest, Follows, Distance, ShortOffset, LongOffset, Mixed };
    // Where the child lists not placed right after their parent go: after their own sibling
    // list (depth first), or after everything placed so far (breadth first).
    enum class Placement { DepthFirst, BreadthFirst };
    static constexpr int kNoCounts = INT_MAX;

    struct Options {
        SiblingLinks siblingLinks = SiblingLinks::Smallest;
        ChildLinks childLinks = ChildLinks::Smallest;
        Placement placement = Placement::DepthFirst;
        // Nodes with at least this many words below carry their count (0: every node).
        int countThreshold = 3;
        bool extraCounts = false;   // every node carries an extra count
        int maxPadding = 0;         // records get 0 to maxPadding padding bytes, in turn
        bool wideValues = false;    // every table value in the two-element form
        bool wideIndices = false;   // every short index in the two-byte form
        uint32_t leadingBytes = 0;  // filler before the first record
    };

    // What the last Build wrote, so tests can see that a form really occurs.
    struct Stats {
        int siblingLinks[4] = {};  // by kind >> 3
        int childLinks[5] = {};    // by kind
        int countedNodes = 0;
        int extraCounts = 0;
        int paddedRecords = 0;
        int wideValues = 0;
        int twoByteIndices = 0;
        int inheritedBaseDistances = 0;  // distance links measured from a parent's base
    };

    WordTrieWriter();
    ~WordTrieWriter();

    bool Build(const std::vector<std::string>& words, const Options& options);
    bool Build(const std::vector<std::string>& words) { return Build(words, Options{}); }
    bool WriteFiles(const std::string& path, const std::string& companionPath);

    const std::vector<uint8_t>& fileBytes() const { return bytes_; }
    const TrieTables& tables() const { return tables_; }
    const Stats& stats() const { return stats_; }
    const std::string& error() const { return error_; }

private:
    struct Record;

    void ChooseKinds();
    uint8_t ChooseChildKind(int node, bool onlyInnerNodeIsLast) const;
    uint8_t ChooseSiblingKind(int node, uint8_t childKind) const;
    bool Layout();
    bool PlaceRecords();
    void PlaceList(int first, std::vector<int>& later);
    uint64_t RecordSize(const Record& record) const;
    bool SettleDistances();
    bool SettleDistances(int first, uint64_t base, bool inherited);
    bool SettleShortOffsets();
    bool CheckLongOffsets();
    bool SettleTables(bool& changed);
    bool WidenFields();
    bool Emit();
    void WriteIndex(uint32_t index, uint8_t width);
    uint16_t CodeOf(int node) const;
    bool Fail(const std::string& why);

    Options options_;
    TrieShape shape_;
    std::vector<Record> records_;
    std::vector<int> order_;
    TrieValueTable codes_, extras_, counts_, distances_;
    std::vector<uint16_t> shortOffsets_;
    std::vector<uint8_t> bytes_;
    TrieTables tables_;
    Stats stats_;
    int inheritedBaseDistances_ = 0;
    std::string error_;
};

}  // namespace mondaro
