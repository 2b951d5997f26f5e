#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "WordList.h"
#include "WordVisitor.h"

namespace mondaro {

// A language's words in one block, each NUL-terminated and found by its start: a scan of the
// whole list or a window of rows then reads memory instead of decoding nodes. The block is the
// stored word list itself, mapped; the cache adds where each word starts. Read-only once built.
class WordCache {
public:
    // Takes the list and finds its words' starts in one pass, which checks them too. False,
    // leaving the cache empty, for an empty list, a damaged one (an empty word or one longer than
    // 63 bytes, more or fewer words than its header states) or when memory runs out.
    bool Build(WordList list);

    int count() const { return static_cast<int>(starts_.size()); }
    // Memory held, in bytes: the starts and the mapped words.
    size_t bytes() const { return text_.size() + starts_.capacity() * sizeof starts_[0]; }
    // Word n, 1 <= n <= count().
    const char* Word(int n) const { return text_.data() + starts_[static_cast<size_t>(n) - 1]; }
    // As WordTrie::WordsFrom: the words first, first + 1, ... until `count` were handed out, the
    // visitor answers Stop or the list ends; returns how many were handed out.
    int WordsFrom(int first, int count, WordVisitor& visitor) const;
    // The words of that range that contain `key`, in order, found in one pass over the block
    // rather than by a test of each word; returns how many words the range held, as WordsFrom
    // does (the visitor's Stop ends the pass early and returns 0). An empty key matches every
    // word.
    int WordsContaining(int first, int count, std::string_view key, WordVisitor& visitor) const;
    // WordsContaining over a whole list that no cache was built for: one pass that checks the
    // list as Build does and finds the key, keeping no starts (for a process that scans the list
    // once). The visitor gets nothing, and the answer is false, for a list Build refuses; an empty
    // list is sound and holds nothing.
    static bool ScanContaining(const WordList& list, std::string_view key, WordVisitor& visitor);
    // The walk of WordTrie::Visit from the first word, for a visitor that answers a depth or
    // Stop (the nearest-word search): the same words in the same order, each with its number.
    // A depth d not deeper than the word passes over every word that shares its first d
    // characters; any other answer goes on with the next word.
    void VisitByDepth(WordVisitor& visitor) const;

private:
    // The first word after n that does not begin with word n's first `length` characters.
    int PastPrefix(int n, size_t length) const;

    WordList list_;
    std::string_view text_;
    std::vector<uint32_t> starts_;
};

}  // namespace mondaro
