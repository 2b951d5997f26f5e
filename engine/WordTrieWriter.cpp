/*
 * Packs the tree that shape_ builds from a word list into the bytes and decoding tables WordTrie
 * reads. ChooseKinds gives each node a starting encoding; Layout then repeats placing, settling
 * and widening until positions, table indices and field widths agree; Emit writes the result. The
 * passes share records_, indexed by node number, and order_, the sequence of nodes in the file. A
 * link can only fall back to a long offset, a count can only be dropped and a field can only grow,
 * which is what brings the repetition to an end. WriteFiles saves what the last Build left.
 */
#include "WordTrieWriter.h"

#include <algorithm>
#include <unordered_map>

#include "FileBytes.h"
#include "TrieFormat.h"

namespace mondaro {

using namespace trie;

namespace {

constexpr int kNone = TrieShape::kNone;
constexpr uint64_t kNoBase = UINT64_MAX;
// Fields only grow and links only fall back, so the layout settles; this bounds it anyway.
constexpr int kMaxPasses = 200;

bool HasOffsetSlot(uint8_t siblingKind, uint8_t childKind) {
    return siblingKind == kSiblingShortOffset || childKind == kChildShortOffset;
}

}  // namespace

// How one node is encoded, and where it lies in the current layout pass.
struct WordTrieWriter::Record {
    // The choices down to childWidth carry over from pass to pass and decide RecordSize; the
    // fields from start on are worked out again.
    uint8_t sibling = kLastSibling;
    uint8_t child = kNoChild;
    bool count = false;
    bool extra = false;
    uint8_t padding = 0;
    uint8_t codeWidth = 1;
    uint8_t extraWidth = 1;
    uint8_t countWidth = 1;
    uint8_t siblingWidth = 1;
    uint8_t childWidth = 1;

    uint64_t start = 0;
    uint64_t end = 0;
    uint32_t codeIndex = 0;
    uint32_t extraIndex = 0;
    uint32_t countIndex = 0;
    uint32_t distance = 0;
    uint32_t distanceIndex = 0;
    uint32_t siblingSlot = 0;
    uint32_t childSlot = 0;
};

WordTrieWriter::WordTrieWriter() = default;
WordTrieWriter::~WordTrieWriter() = default;

bool WordTrieWriter::Build(const std::vector<std::string>& words, const Options& options) {
    options_ = options;
    bytes_.clear();
    tables_ = TrieTables{};
    stats_ = Stats{};
    error_.clear();
    if (!shape_.Build(words)) return Fail(shape_.error());
    records_.assign(shape_.nodes().size(), Record{});
    ChooseKinds();
    return Layout() && Emit();
}

bool WordTrieWriter::WriteFiles(const std::string& path, const std::string& companionPath) {
    // The companion holds the tables for these very bytes, so the two files belong together; it is
    // not written when the word file fails.
    return WriteFileBytes(path, bytes_, error_) && SaveTrieTables(companionPath, tables_, error_);
}

void WordTrieWriter::ChooseKinds() {
    const auto& nodes = shape_.nodes();
    // A list whose only node with children is its last lets that node's children follow it
    // for free: no earlier sibling has moved the level's base, so the child list starts clean.
    std::vector<int> listHeads;
    if (shape_.root() != kNone) listHeads.push_back(shape_.root());
    for (const auto& node : nodes)
        if (node.firstChild != kNone) listHeads.push_back(node.firstChild);
    for (int head : listHeads) {
        int inner = 0;
        int last = kNone;
        for (int x = head; x != kNone; x = nodes[x].nextSibling) {
            if (nodes[x].firstChild != kNone) ++inner;
            last = x;
        }
        bool onlyInnerIsLast = inner == 1 && nodes[last].firstChild != kNone;
        for (int x = head; x != kNone; x = nodes[x].nextSibling) {
            Record& record = records_[x];
            record.child = ChooseChildKind(x, onlyInnerIsLast && x == last);
            record.sibling = ChooseSiblingKind(x, record.child);
            // Lets the reader pass a subtree unread, at the price of an index; nodes with fewer
            // words below than the threshold do without.
            record.count = nodes[x].wordsBelow >= options_.countThreshold;
            record.extra = options_.extraCounts;
            // With maxPadding 2, nodes 0, 1, 2 and 3 get 0, 1, 2 and 0 padding bytes.
            if (options_.maxPadding > 0)
                record.padding = static_cast<uint8_t>(x % (options_.maxPadding + 1));
            if (options_.wideIndices)
                record.codeWidth = record.extraWidth = record.countWidth = record.siblingWidth =
                    record.childWidth = 2;
        }
    }
}

// The flag matters to Smallest alone. Follows adds no bytes to the record, distance adds one
// index, and both offset kinds name the place outright.
uint8_t WordTrieWriter::ChooseChildKind(int node, bool onlyInnerNodeIsLast) const {
    if (shape_.nodes()[node].firstChild == kNone) return kNoChild;
    switch (options_.childLinks) {
        case ChildLinks::Smallest:
            return onlyInnerNodeIsLast ? kChildFollows : kChildDistance;
        case ChildLinks::Follows:
            return kChildFollows;
        case ChildLinks::Distance:
            return kChildDistance;
        case ChildLinks::ShortOffset:
            return kChildShortOffset;
        case ChildLinks::LongOffset:
            return kChildLongOffset;
        case ChildLinks::Mixed:
            return static_cast<uint8_t>(kChildFollows + node % 4);
    }
    return kChildDistance;
}

// The first choice for a node with a later sibling. Where the last rule turns down a following
// sibling, even node numbers start with a short offset and odd ones with a long offset.
uint8_t WordTrieWriter::ChooseSiblingKind(int node, uint8_t childKind) const {
    if (shape_.nodes()[node].nextSibling == kNone) return kLastSibling;
    uint8_t kind = kSiblingFollows;
    switch (options_.siblingLinks) {
        case SiblingLinks::Smallest:
        case SiblingLinks::Follows:
            kind = kSiblingFollows;
            break;
        case SiblingLinks::ShortOffset:
            kind = kSiblingShortOffset;
            break;
        case SiblingLinks::LongOffset:
            kind = kSiblingLongOffset;
            break;
        case SiblingLinks::Mixed:
            kind = static_cast<uint8_t>(kSiblingFollows * (1 + node % 3));
            break;
    }
    // Children that follow their parent take the place right after it.
    if (kind == kSiblingFollows && childKind == kChildFollows)
        kind = node % 2 == 0 ? kSiblingShortOffset : kSiblingLongOffset;
    return kind;
}

// Each pass places the records with the current field widths, then lets links fall back and
// fields grow where the placement needs it; it ends when a pass changes nothing.
bool WordTrieWriter::Layout() {
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (!PlaceRecords()) return false;
        // A changed kind changes record sizes and with them the positions that come after, so the
        // pass starts over. Because of the ||, short offsets are assigned only once no distance
        // fell back in the same pass.
        if (SettleDistances() || SettleShortOffsets()) continue;
        if (!CheckLongOffsets()) return false;
        bool changed = false;
        if (!SettleTables(changed)) return false;
        // Dropping a count or a distance also alters sizes and node codes, so widths wait until
        // the tables hold.
        if (changed) continue;
        // Nothing grew, so the positions that links were computed from are the ones Emit will
        // write.
        if (!WidenFields()) return true;
    }
    return Fail("the layout of the word file does not settle");
}

bool WordTrieWriter::PlaceRecords() {
    order_.clear();
    std::vector<int> later;
    if (shape_.root() != kNone) later.push_back(shape_.root());
    if (options_.placement == Placement::BreadthFirst) {
        // `later` grows while the loop runs: each list adds the child lists found in it, which
        // gives the breadth-first order. Indexing stays valid when the vector reallocates.
        for (size_t i = 0; i < later.size(); ++i)
            PlaceList(later[i], later);
    } else if (!later.empty()) {
        std::vector<int> deferred;
        PlaceList(later[0], deferred);
    }
    uint64_t position = options_.leadingBytes;
    for (int x : order_) {
        records_[x].start = position;
        position += RecordSize(records_[x]);
        records_[x].end = position;
    }
    if (position > UINT32_MAX) return Fail("the word file would pass 4 GB");
    return true;
}

// Places one sibling list; children that follow their parent are placed at once, the other
// child lists go to `later` (breadth first) or right after this list (depth first).
void WordTrieWriter::PlaceList(int first, std::vector<int>& later) {
    const auto& nodes = shape_.nodes();
    std::vector<int> own;
    // For two siblings whose children are reached by distance, depth first gives both siblings,
    // the first one's whole subtree, then the second's; breadth first gives both siblings, then
    // the two child lists, and only then what lies below those.
    bool depthFirst = options_.placement == Placement::DepthFirst;
    for (int x = first; x != kNone; x = nodes[x].nextSibling) {
        order_.push_back(x);
        if (records_[x].child == kChildFollows)
            PlaceList(nodes[x].firstChild, later);
        else if (records_[x].child != kNoChild)
            (depthFirst ? own : later).push_back(nodes[x].firstChild);
    }
    for (int head : own)
        PlaceList(head, later);
}

// Has to agree with Emit byte for byte, which checks it. A long offset takes its index and one low
// byte: a one-byte code and count with a two-byte child index make 1 + 1 + 3 = 5.
uint64_t WordTrieWriter::RecordSize(const Record& record) const {
    uint64_t size = record.padding + record.codeWidth;
    if (record.extra) size += record.extraWidth;
    if (record.count) size += record.countWidth;
    if (record.sibling == kSiblingShortOffset) size += 1;
    if (record.sibling == kSiblingLongOffset) size += record.siblingWidth + 1u;
    if (record.child == kChildDistance) size += record.childWidth;
    if (record.child == kChildShortOffset) size += 1;
    if (record.child == kChildLongOffset) size += record.childWidth + 1u;
    return size;
}

// Distances of kind 2 links, following the reader's bases; a child list before its base
// cannot be reached that way and falls back to a long offset. True when something fell back.
bool WordTrieWriter::SettleDistances() {
    inheritedBaseDistances_ = 0;
    return shape_.root() != kNone && SettleDistances(shape_.root(), kNoBase, false);
}

// Goes through one list as the reader does, and into each child list on the way. `base` is the
// start of the child list last reached by distance in this list, or what a following list took
// over from its parent's.
bool WordTrieWriter::SettleDistances(int first, uint64_t base, bool inherited) {
    const auto& nodes = shape_.nodes();
    bool changed = false;
    for (int x = first; x != kNone; x = nodes[x].nextSibling) {
        Record& record = records_[x];
        if (record.child == kNoChild) continue;
        if (record.child == kChildDistance) {
            // With no base the reader counts from the end of the record: an end at 100 and a child
            // list at 120 give 20; the next sibling's list at 150 then gives 30.
            uint64_t from = base == kNoBase ? record.end : base;
            uint64_t to = records_[nodes[x].firstChild].start;
            if (to < from || to - from > kMaxValue) {
                // Base 500 and a child list at 200 land here, as a distance has no sign. The base
                // stays put, since the reader does not move it for an offset link either.
                record.child = kChildLongOffset;
                changed = true;
            } else {
                record.distance = static_cast<uint32_t>(to - from);
                if (inherited && base != kNoBase) ++inheritedBaseDistances_;
                base = to;
                inherited = false;
            }
        }
        bool follows = record.child == kChildFollows;
        // A copy of the base goes down, so distances in the child list do not move this one.
        if (SettleDistances(nodes[x].firstChild, follows ? base : kNoBase, follows)) changed = true;
    }
    return changed;
}

// Table E: at most 256 offsets below 64 KB, shared by the short sibling and child links.
bool WordTrieWriter::SettleShortOffsets() {
    const auto& nodes = shape_.nodes();
    shortOffsets_.clear();
    std::unordered_map<uint64_t, uint32_t> slots;
    auto slotFor = [&](uint64_t offset, uint32_t& slot) {
        // Looked up before the limits are tested, so a full table still serves an offset it holds.
        auto found = slots.find(offset);
        if (found != slots.end()) {
            slot = found->second;
            return true;
        }
        if (offset > kMaxShortOffset || shortOffsets_.size() >= kShortOffsetSlots) return false;
        slot = static_cast<uint32_t>(shortOffsets_.size());
        slots[offset] = slot;
        shortOffsets_.push_back(static_cast<uint16_t>(offset));
        return true;
    };
    bool changed = false;
    for (int x : order_) {
        Record& record = records_[x];
        if (!HasOffsetSlot(record.sibling, record.child)) continue;
        if (record.sibling == kSiblingShortOffset &&
            !slotFor(records_[nodes[x].nextSibling].start, record.siblingSlot)) {
            record.sibling = kSiblingLongOffset;
            changed = true;
        }
        if (record.child == kChildShortOffset &&
            !slotFor(records_[nodes[x].firstChild].start, record.childSlot)) {
            record.child = kChildLongOffset;
            changed = true;
        }
    }
    return changed;
}

// A long offset has nothing longer to fall back to, so one out of range ends the build.
bool WordTrieWriter::CheckLongOffsets() {
    const auto& nodes = shape_.nodes();
    for (int x : order_) {
        const Record& record = records_[x];
        bool farSibling = record.sibling == kSiblingLongOffset &&
                          records_[nodes[x].nextSibling].start > kMaxLongOffset;
        bool farChild = record.child == kChildLongOffset &&
                        records_[nodes[x].firstChild].start > kMaxLongOffset;
        if (farSibling || farChild) return Fail("the word file is too large for its offset links");
    }
    return true;
}

// Packs the flags above the character, as ReadNode splits them. It reflects the record's current
// kinds, so a link that falls back or a count that is dropped gives the node another code.
uint16_t WordTrieWriter::CodeOf(int node) const {
    const auto& shapeNode = shape_.nodes()[node];
    const Record& record = records_[node];
    uint32_t flags = record.sibling | record.child;
    if (shapeNode.wordEnd) flags |= kWordEnd;
    if (record.count) flags |= kHasCount;
    if (record.extra) flags |= kHasExtra;
    return static_cast<uint16_t>((flags << 8) | shapeNode.character);
}

// Builds tables A to D from this pass's values. Counts and extra counts that find no room are
// dropped, distances fall back to long offsets; node codes must all fit.
bool WordTrieWriter::SettleTables(bool& changed) {
    const auto& nodes = shape_.nodes();
    for (TrieValueTable* table : {&codes_, &extras_, &counts_, &distances_})
        table->Clear();
    for (int x : order_) {
        const Record& record = records_[x];
        uint32_t words = static_cast<uint32_t>(nodes[x].wordsBelow);
        codes_.Count(CodeOf(x));
        if (record.extra) extras_.Count(words);
        if (record.count) counts_.Count(words);
        if (record.child == kChildDistance) distances_.Count(record.distance);
    }
    codes_.Build(kMaxCodeIndex, options_.wideValues);
    extras_.Build(kMaxShortIndex, options_.wideValues);
    counts_.Build(kMaxShortIndex, options_.wideValues);
    distances_.Build(kMaxShortIndex, options_.wideValues);
    for (int x : order_) {
        Record& record = records_[x];
        uint32_t words = static_cast<uint32_t>(nodes[x].wordsBelow);
        // Looked up before the record is altered below; afterwards CodeOf could give a code that
        // was not counted.
        if (!codes_.Find(CodeOf(x), record.codeIndex))
            return Fail("the words need more node codes than table A can index");
        if (record.extra && !extras_.Find(words, record.extraIndex)) {
            record.extra = false;
            changed = true;
        }
        // Word numbers stay right without a stored count: the reader counts the subtree by walking
        // it.
        if (record.count && !counts_.Find(words, record.countIndex)) {
            record.count = false;
            changed = true;
        }
        if (record.child == kChildDistance &&
            !distances_.Find(record.distance, record.distanceIndex)) {
            record.child = kChildLongOffset;
            changed = true;
        }
    }
    return true;
}

// Grows every field whose index no longer fits its width. True when one grew.
bool WordTrieWriter::WidenFields() {
    const auto& nodes = shape_.nodes();
    bool changed = false;
    auto fit = [&changed](uint8_t& width, uint32_t index) {
        // A width never goes back to 1, even when a later pass gives a smaller index; shrinking
        // could make the passes alternate.
        if (index > kMaxOneByteIndex && width < 2) {
            width = 2;
            changed = true;
        }
    };
    for (int x : order_) {
        Record& record = records_[x];
        fit(record.codeWidth, record.codeIndex);
        if (record.extra) fit(record.extraWidth, record.extraIndex);
        if (record.count) fit(record.countWidth, record.countIndex);
        // The index part of an offset is what lies above its low byte: a start of 5000 gives index
        // 19, and Emit writes 136 after it.
        if (record.sibling == kSiblingLongOffset)
            fit(record.siblingWidth,
                static_cast<uint32_t>(records_[nodes[x].nextSibling].start >> 8));
        if (record.child == kChildLongOffset)
            fit(record.childWidth, static_cast<uint32_t>(records_[nodes[x].firstChild].start >> 8));
        if (record.child == kChildDistance) fit(record.childWidth, record.distanceIndex);
    }
    return changed;
}

// ReadShortIndex undoes this, so a two-byte index has room for 12 bits: 300 becomes kTwoByteIndex
// | 1, then 0x2C. The width decides the form, so a small index may also take two bytes.
void WordTrieWriter::WriteIndex(uint32_t index, uint8_t width) {
    if (width == 1) {
        bytes_.push_back(static_cast<uint8_t>(index));
        return;
    }
    bytes_.push_back(static_cast<uint8_t>(kTwoByteIndex | (index >> 8)));
    bytes_.push_back(static_cast<uint8_t>(index & 0xFF));
    ++stats_.twoByteIndices;
}

bool WordTrieWriter::Emit() {
    const auto& nodes = shape_.nodes();
    bytes_.assign(options_.leadingBytes, 0);
    for (int x : order_) {
        const Record& record = records_[x];
        if (bytes_.size() != record.start) return Fail("internal error: a record is misplaced");
        // The fields go out in the order ReadNode takes them: padding, code, extra count, count,
        // sibling link, child link.
        bytes_.insert(bytes_.end(), record.padding, kPadding);
        WriteIndex(record.codeIndex, record.codeWidth);
        if (record.extra) WriteIndex(record.extraIndex, record.extraWidth);
        if (record.count) WriteIndex(record.countIndex, record.countWidth);
        if (record.sibling == kSiblingShortOffset)
            bytes_.push_back(static_cast<uint8_t>(record.siblingSlot));
        if (record.sibling == kSiblingLongOffset) {
            uint64_t target = records_[nodes[x].nextSibling].start;
            WriteIndex(static_cast<uint32_t>(target >> 8), record.siblingWidth);
            bytes_.push_back(static_cast<uint8_t>(target & 0xFF));
        }
        if (record.child == kChildDistance) WriteIndex(record.distanceIndex, record.childWidth);
        if (record.child == kChildShortOffset)
            bytes_.push_back(static_cast<uint8_t>(record.childSlot));
        if (record.child == kChildLongOffset) {
            uint64_t target = records_[nodes[x].firstChild].start;
            WriteIndex(static_cast<uint32_t>(target >> 8), record.childWidth);
            bytes_.push_back(static_cast<uint8_t>(target & 0xFF));
        }
        if (bytes_.size() != record.end) return Fail("internal error: a record has the wrong size");
        ++stats_.siblingLinks[record.sibling >> 3];
        ++stats_.childLinks[record.child];
        if (record.count) ++stats_.countedNodes;
        if (record.extra) ++stats_.extraCounts;
        if (record.padding > 0) ++stats_.paddedRecords;
    }
    stats_.inheritedBaseDistances = inheritedBaseDistances_;
    stats_.wideValues =
        codes_.wideValues() + extras_.wideValues() + counts_.wideValues() + distances_.wideValues();
    // Without a root the offset is the end of the bytes, where the reader finds no record.
    tables_.rootOffset = shape_.root() != kNone
                             ? static_cast<uint32_t>(records_[shape_.root()].start)
                             : options_.leadingBytes;
    tables_.a = codes_.elements();
    tables_.b = extras_.elements();
    tables_.c = counts_.elements();
    tables_.d = distances_.elements();
    tables_.e = shortOffsets_;
    return true;
}

// Returning false lets a step report and give up in one statement; after a failure in Emit, bytes_
// may hold part of a file.
bool WordTrieWriter::Fail(const std::string& why) {
    error_ = why;
    return false;
}

}  // namespace mondaro
