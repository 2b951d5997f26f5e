#include "WordTrie.h"

#include <climits>
#include <cstring>
#include <utility>

namespace mondaro {

using namespace trie;

namespace {

constexpr uint64_t kNone = UINT64_MAX;
// A walk of a sound file reads each node about once; a damaged link can make a cycle, so a
// walk that reads far more than the file holds is ended as broken.
constexpr uint64_t kReadsPerByte = 64;
constexpr uint64_t kReadAllowance = 4096;

constexpr uint32_t kUnreadable = UINT32_MAX;

// A walk command's parts: the bit that makes it a command, and its move in the low bits.
constexpr uint8_t Bits(WalkCommand command) {
    return static_cast<uint8_t>(command);
}
constexpr uint8_t kCommandBit = Bits(WalkCommand::Next);
constexpr uint8_t kMoveMask = 0x07;
constexpr uint8_t Move(WalkCommand command) {
    return Bits(command) & kMoveMask;
}

// Value of table A, B, C or D at index: one element, or two for a 24-bit value.
bool TableValue(const std::vector<uint16_t>& table, uint32_t index, uint32_t& value) {
    if (index >= table.size()) return false;
    uint32_t element = table[index];
    if (element < kWideValue) {
        value = element;
        return true;
    }
    // A wide value needs its second element too: kWideValue | 0x01 followed by 0x2345 reads as
    // 0x012345, while a wide marker in the last place is unreadable.
    if (index + 1 >= table.size()) return false;
    value = ((element & 0xFF) << 16) | table[index + 1];
    return true;
}

// Every index of a table with its value decoded once, kUnreadable where none can be read.
std::vector<uint32_t> ResolvedValues(const std::vector<uint16_t>& table) {
    std::vector<uint32_t> values(table.size(), kUnreadable);
    for (uint32_t index = 0; index < table.size(); ++index)
        TableValue(table, index, values[index]);
    return values;
}

}  // namespace

bool WordTrie::Open(const std::string& path, const TrieTables& tables) {
    MappedFile file;
    if (!file.Open(path)) {
        error_ = path + ": " + MappedFileStatusText(file.status());
        return false;
    }
    Close();
    file_ = std::move(file);
    // Tables A to D are read only through their decoded values: only the offsets are kept.
    tables_.rootOffset = tables.rootOffset;
    tables_.e = tables.e;
    codes_ = ResolvedValues(tables.a);
    extras_ = ResolvedValues(tables.b);
    counts_ = ResolvedValues(tables.c);
    distances_ = ResolvedValues(tables.d);
    readBudget_ = kReadsPerByte * (file_.size() + 1) + kReadAllowance;
    error_.clear();
    return true;
}

bool WordTrie::Open(const std::string& path, const std::string& companionPath) {
    TrieTables tables;
    if (!LoadTrieTables(companionPath, tables, error_)) return false;
    return Open(path, tables);
}

void WordTrie::Close() {
    file_.Close();
    tables_ = TrieTables{};
    codes_.clear();
    extras_.clear();
    counts_.clear();
    distances_.clear();
    cachedWordCount_ = -1;
    countIsComplete_ = false;
    lastWordNumber_ = 0;
    level_ = 0;
    // Holds off every move until a Reset finds an open file.
    broken_ = true;
}

int WordTrie::WordCount() {
    if (cachedWordCount_ >= 0) return cachedWordCount_;
    lastWordNumber_ = 0;
    counting_ = true;
    // With counting on, Advance adds a node's whole subtree before it steps to the sibling, so a
    // pass over the top level counts the tree; the last call counts the last subtree and then
    // returns false.
    if (Reset())
        while (Advance()) {
        }
    cachedWordCount_ = counterValue();
    countIsComplete_ = !broken_;
    return cachedWordCount_;
}

bool WordTrie::WordAt(int n, char* buffer) {
    if (!MoveToWord(n)) return false;
    if (buffer != nullptr) std::memcpy(buffer, word_, static_cast<size_t>(level_) + 1);
    return true;
}

int WordTrie::WordsFrom(int first, int count, WordVisitor& visitor) {
    if (count < 1 || !MoveToWord(first)) return 0;
    for (int handed = 1;; ++handed) {
        if (visitor.OnWord(word_, lastWordNumber_) == WalkCommand::Stop || handed == count)
            return handed;
        if (lastWordNumber_ == INT_MAX || !MoveToWord(lastWordNumber_ + 1)) return handed;
    }
}

// Stands the walker on word n. From a word before n it walks on from there (skipping counted
// subtrees as a walk from the root does), so consecutive and ascending numbers read each node
// once; otherwise it starts from the root.
bool WordTrie::MoveToWord(int n) {
    if (n < 1) return false;
    bool found;
    if (lastWordNumber_ > 0 && n > lastWordNumber_) {
        // The bound on node reads holds per call, as for a walk from the root.
        reads_ = 0;
        found = WalkToWord(int64_t{n} - lastWordNumber_, true);
    } else {
        counting_ = true;
        found = Reset() && WalkToWord(n, false);
    }
    lastWordNumber_ = found ? n : 0;
    return found;
}

// Passes words until `remaining` reaches 0. A node's own word comes off first, then its subtree is
// skipped if the target lies beyond it: with 10 remaining, a word leaves 9, and a stored count of
// 5 leaves 4 for the next node, while a count of 9 means the subtree must be entered. When the
// walker already stands on the word before, that word is not taken off again.
bool WordTrie::WalkToWord(int64_t remaining, bool standingOnPrevious) {
    bool checkCurrent = !standingOnPrevious;
    for (;;) {
        if (checkCurrent && isWordEnd() && --remaining == 0) return true;
        checkCurrent = true;
        if (hasCount() && subtreeWords_ < remaining) {
            remaining -= subtreeWords_;
        } else if (Descend()) {
            continue;
        }
        if (!Advance() && !AscendUntilAdvance()) return false;
    }
}

bool WordTrie::AscendUntilAdvance() {
    for (;;) {
        if (!Ascend()) return false;
        if (Advance()) return true;
    }
}

int WordTrie::IndexOf(const char* word, Counting counting) {
    lastWordNumber_ = 0;
    // Node characters are never NUL, so the empty word is never in the tree.
    if (word == nullptr || word[0] == '\0') return 0;
    counting_ = counting == Counting::On;
    if (!Reset()) return 0;
    // The place in `word` that the current level is matched against, so it moves with each Descend
    // and Ascend.
    int i = 0;
    for (;;) {
        if (static_cast<uint8_t>(word[i]) == character_) {
            ++i;
            if (word[i] == '\0') {
                if (isWordEnd()) return counting_ ? counterValue() : 1;
                // The spelling is here but no word ends on it; i goes back to this level, as the
                // search goes on with the siblings.
                --i;
            } else if (Descend()) {
                continue;
            } else {
                --i;
            }
        }
        if (Advance()) continue;
        for (;;) {
            if (!Ascend()) return 0;
            --i;
            if (Advance()) break;
        }
    }
}

int WordTrie::Visit(WordVisitor& visitor, WalkCommand command) {
    lastWordNumber_ = 0;
    counting_ = true;
    if (!Reset()) return 0;
    int results = 0;
    uint8_t pending = static_cast<uint8_t>(command);
    for (;;) {
        // A target above the level tries the children first; a lower one leaves the subtree. From
        // level 5, an answer of 3 passes over what shares the first three characters and lands on
        // the next node at level 3 or less.
        int target = 0;
        if (pending & kCommandBit) {
            if (pending & Bits(WalkCommand::CountingOff)) counting_ = false;
            if (pending & Bits(WalkCommand::CountResult)) ++results;
            switch (pending & kMoveMask) {
                case Move(WalkCommand::Next):
                    target = level_ + 1;
                    break;
                case Move(WalkCommand::Stop):
                    return results;
                case Move(WalkCommand::StartOver):
                    if (!Reset()) return results;
                    break;
                default:  // no movement
                    break;
            }
        } else {
            target = pending;  // a depth, or 0: no movement
        }
        if (target > level_ && Descend()) target = 0;
        if (target == 0) {
            if (isWordEnd()) {
                pending = static_cast<uint8_t>(visitor.OnWord(word_, counterValue()));
                continue;
            }
            if (Descend()) {
                pending = 0;
                continue;
            }
        }
        if (!MoveOn(target)) return results;
        pending = 0;
    }
}

// Next node in order outside the current subtree, at depth at most targetDepth (when not 0).
bool WordTrie::MoveOn(int targetDepth) {
    for (;;) {
        while (!Advance())
            if (!Ascend()) return false;
        // Deeper nodes are passed by Advance, which, with counting on, still adds the words below
        // them.
        if (targetDepth == 0 || level_ <= targetDepth) return true;
    }
}

bool WordTrie::Reset() {
    counter_ = 0;
    level_ = 0;
    // The first level has no child list behind it yet, so its first distance is taken from the
    // record itself.
    base_[1] = kNone;
    child_ = tables_.rootOffset;
    flags_ = 0;
    backtracked_ = false;
    broken_ = !file_.isOpen();
    reads_ = 0;
    return Descend();
}

bool WordTrie::Descend() {
    if (broken_ || child_ == kNone) return false;
    // A child below the deepest level would make a word longer than the format holds.
    if (level_ >= kMaxLevels) return Broken();
    readPosition_ = child_;
    backtracked_ = false;
    ++level_;
    return ReadNode();
}

// Restores only the level, the word and, through next_, the sibling link. flags_, child_ and
// subtreeWords_ still describe the node below, so after an ascent only Advance or a further Ascend
// may follow; backtracked_ tells Advance that the words underneath are already in the counter.
bool WordTrie::Ascend() {
    if (broken_ || level_ <= 1) {
        level_ = 0;
        return false;
    }
    --level_;
    backtracked_ = true;
    word_[level_] = '\0';
    return true;
}

// Moves to the next sibling. While counting, a subtree that has not been entered is added first,
// by its stored count or by walking it, the recursion going no deeper than kMaxLevels; otherwise
// later words would get too low a number.
bool WordTrie::Advance() {
    if (broken_) return false;
    if (counting_ && !backtracked_) {
        if (hasCount()) {
            counter_ += subtreeWords_;
        } else if (Descend()) {
            while (Advance()) {
            }
            Ascend();
        }
    }
    // Tested again because the counting walk may have met a broken record.
    if (broken_ || level_ < 1 || next_[level_] == kNone) return false;
    readPosition_ = next_[level_];
    backtracked_ = false;
    return ReadNode();
}

inline bool WordTrie::ReadSiblingLink(uint64_t& position, uint8_t kind, uint64_t& next) const {
    uint32_t high = 0;
    uint32_t low = 0;
    switch (kind) {
        case kSiblingShortOffset:
            return ReadByte(position, low) && ShortOffset(low, next);
        case kSiblingLongOffset:
            if (!ReadShortIndex(position, high) || !ReadByte(position, low)) return false;
            // An index of 0x12 and a byte of 0x34 give 0x1234; with a 12-bit index the reach is
            // 0xFFFFF.
            next = (uint64_t{high} << 8) | low;
            return true;
        default:
            return true;  // none, or right after the record
    }
}

// Also keeps the bases of this level and the child level for distance links.
inline bool WordTrie::ReadChildLink(uint64_t& position, uint8_t kind, uint64_t& child) {
    uint32_t high = 0;
    uint32_t low = 0;
    switch (kind) {
        case kNoChild:
            return true;
        case kChildFollows:
            child = position;
            // The list that follows carries on with this level's base, while the other links start
            // the child level without one.
            base_[level_ + 1] = base_[level_];
            return true;
        case kChildDistance: {
            uint32_t distance = 0;
            if (!ReadShortIndex(position, high) || !Value(distances_, high, distance)) return false;
            // The first distance in a list counts from the end of this record, later ones from the
            // child list last reached by distance: an end at 100 and distances 20 and 30 give
            // lists at 120 and 150.
            uint64_t start = base_[level_] == kNone ? position : base_[level_];
            base_[level_] = start + distance;
            child = base_[level_];
            break;
        }
        case kChildShortOffset:
            if (!ReadByte(position, low) || !ShortOffset(low, child)) return false;
            break;
        default:
            if (!ReadShortIndex(position, high) || !ReadByte(position, low)) return false;
            child = (uint64_t{high} << 8) | low;
            break;
    }
    base_[level_ + 1] = kNone;
    return true;
}

inline bool WordTrie::ReadByte(uint64_t& position, uint32_t& value) const {
    if (position >= file_.size()) return false;
    value = file_.data()[position++];
    return true;
}

inline bool WordTrie::ReadShortIndex(uint64_t& position, uint32_t& index) const {
    uint32_t first = 0;
    if (!ReadByte(position, first)) return false;
    if (first < kTwoByteIndex) {
        index = first;
        return true;
    }
    // The first byte lends its low four bits: a 1 there and 0x2C after it make 0x12C, or 300.
    uint32_t second = 0;
    if (!ReadByte(position, second)) return false;
    index = ((first & 0x0F) << 8) | second;
    return true;
}

inline bool WordTrie::ShortOffset(uint32_t slot, uint64_t& offset) const {
    if (slot >= tables_.e.size()) return false;
    offset = tables_.e[slot];
    return true;
}

inline bool WordTrie::Value(const std::vector<uint32_t>& values, uint32_t index, uint32_t& value) {
    if (index >= values.size() || values[index] == kUnreadable) return false;
    value = values[index];
    return true;
}

bool WordTrie::ReadNode() {
    const uint8_t* data = file_.data();
    uint64_t size = file_.size();
    uint64_t position = readPosition_;
    while (position < size && data[position] == kPadding)
        ++position;
    // Skipped padding is charged too, so a cycle through long padding also uses up the budget.
    reads_ += 1 + (position - readPosition_);
    if (reads_ > readBudget_) return Broken();

    uint32_t index = 0;
    uint32_t code = 0;
    if (!ReadShortIndex(position, index) || !Value(codes_, index, code)) return Broken();
    if (code > 0xFFFF) return Broken();
    uint8_t flags = static_cast<uint8_t>(code >> 8);
    if ((flags & kChildMask) > kLastChildKind) return Broken();

    // The extra value is stepped over and checked but not kept.
    uint32_t value = 0;
    if ((flags & kHasExtra) && (!ReadShortIndex(position, index) || !Value(extras_, index, value)))
        return Broken();
    uint32_t subtreeWords = 0;
    if ((flags & kHasCount) &&
        (!ReadShortIndex(position, index) || !Value(counts_, index, subtreeWords)))
        return Broken();

    uint64_t next = kNone;
    uint64_t child = kNone;
    if (!ReadSiblingLink(position, flags & kSiblingMask, next) ||
        !ReadChildLink(position, flags & kChildMask, child))
        return Broken();
    // Known only now that the child link, the record's last field, has been read.
    if ((flags & kSiblingMask) == kSiblingFollows) next = position;

    character_ = static_cast<uint8_t>(code & 0xFF);
    flags_ = flags;
    subtreeWords_ = subtreeWords;
    next_[level_] = next;
    child_ = child;
    word_[level_ - 1] = static_cast<char>(character_);
    word_[level_] = '\0';
    // A word counts as it is entered, so the counter is the current word's own number.
    if (isWordEnd() && counting_) ++counter_;
    return true;
}

bool WordTrie::Broken() {
    broken_ = true;
    return false;
}

int WordTrie::counterValue() const {
    return counter_ > INT_MAX ? INT_MAX : static_cast<int>(counter_);
}

}  // namespace mondaro
