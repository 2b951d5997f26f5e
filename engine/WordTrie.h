#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MappedFile.h"
#include "TrieFormat.h"
#include "TrieTables.h"
#include "WordVisitor.h"

namespace mondaro {

// Reader of a word file: a packed prefix tree decoded in place from a read-only mapping with
// the decoding tables made for it. Words are numbered from 1 in depth-first order. The walker
// state lives in the object, so one walk at a time; reads allocate nothing.
class WordTrie {
public:
    // Whether IndexOf numbers the word (On) or only finds it (Off: no words are counted).
    enum class Counting { Off, On };

    bool Open(const std::string& path, const TrieTables& tables);
    // Opens with the tables read from the word file's companion.
    bool Open(const std::string& path, const std::string& companionPath);
    void Close();
    bool isOpen() const { return file_.isOpen(); }

    int WordCount();
    // Whether the walk that counted the words reached the end of the tree. A damaged or tangled
    // file ends its walk early (a record it cannot decode, or the read bound), and its count is
    // then only the words met before.
    bool countIsComplete() const { return countIsComplete_; }
    // Copies word n, NUL-terminated, into buffer (at least 64 bytes, or null to only test). A
    // number past the one the walker stands on continues the walk from there.
    bool WordAt(int n, char* buffer);
    // Hands the words first, first + 1, ... to the visitor in order, each with its number, until
    // `count` words were handed out, the visitor answers Stop or the list ends; returns how many
    // were handed out. The walk decodes each node once and copies nothing: the word passed is
    // valid for the one call. Any other answer than Stop goes on with the next word.
    int WordsFrom(int first, int count, WordVisitor& visitor);
    // The word's number (counting On) or 1 (counting Off) when it is in the tree, else 0.
    int IndexOf(const char* word, Counting counting);
    // Walks the words in order from `command` (normally StartOver), steered by the visitor's
    // answers; returns the result count.
    int Visit(WordVisitor& visitor, WalkCommand command);

    // Why Open failed: the file and the reason.
    const std::string& error() const { return error_; }

private:
    bool Reset();
    bool Descend();
    bool Ascend();
    bool Advance();
    bool ReadNode();
    // Decoding a record: kept inline, they are the inner loop of every walk.
    [[gnu::always_inline]] inline bool ReadByte(uint64_t& position, uint32_t& value) const;
    [[gnu::always_inline]] inline bool ReadShortIndex(uint64_t& position, uint32_t& index) const;
    [[gnu::always_inline]] inline bool ReadSiblingLink(uint64_t& position, uint8_t kind,
                                                       uint64_t& next) const;
    [[gnu::always_inline]] inline bool ReadChildLink(uint64_t& position, uint8_t kind,
                                                     uint64_t& child);
    [[gnu::always_inline]] inline bool ShortOffset(uint32_t slot, uint64_t& offset) const;
    [[gnu::always_inline]] static inline bool Value(const std::vector<uint32_t>& values,
                                                    uint32_t index, uint32_t& value);
    bool Broken();
    bool MoveToWord(int n);
    bool WalkToWord(int64_t remaining, bool standingOnPrevious);
    bool AscendUntilAdvance();
    bool MoveOn(int targetDepth);
    bool isWordEnd() const { return (flags_ & trie::kWordEnd) != 0; }
    bool hasCount() const { return (flags_ & trie::kHasCount) != 0; }
    int counterValue() const;

    MappedFile file_;
    TrieTables tables_;  // the root and table E; A to D are decoded into the four below
    // Tables A to D with their values decoded, so that a node read is one look-up each.
    std::vector<uint32_t> codes_, extras_, counts_, distances_;
    std::string error_;
    int cachedWordCount_ = -1;
    bool countIsComplete_ = false;
    int lastWordNumber_ = 0;  // the word the walker stands on, 0 when another walk moved it since

    int level_ = 0;
    uint64_t next_[trie::kMaxLevels + 1] = {};
    uint64_t base_[trie::kMaxLevels + 2] = {};
    uint8_t character_ = 0;
    uint8_t flags_ = 0;
    uint32_t subtreeWords_ = 0;
    uint64_t child_ = 0;
    uint64_t readPosition_ = 0;
    bool counting_ = false;
    bool backtracked_ = false;
    bool broken_ = false;  // a record could not be decoded or the walk ran too long
    int64_t counter_ = 0;
    uint64_t reads_ = 0;
    uint64_t readBudget_ = 0;
    char word_[trie::kWordBufferSize] = {};
};

}  // namespace mondaro
