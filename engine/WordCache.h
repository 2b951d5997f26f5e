#pragma once

#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <string_view>
#include <vector>

#include "WordVisitor.h"

namespace mondaro {

class WordTrie;

// A word list copied out of its tree into one block, each word NUL-terminated and found by its
// start: a scan of the whole list or a window of rows then reads memory instead of decoding
// nodes. Built once from a reader of its own; read-only afterwards.
class WordCache {
public:
    // Copies words 1 to count in one walk of the tree. False, leaving the cache empty, when the
    // walk gives fewer words, memory runs out or a stop is requested.
    bool Build(WordTrie& words, int count, const std::stop_token& stop);

    int count() const { return static_cast<int>(starts_.size()); }
    // Memory held, in bytes.
    size_t bytes() const { return text_.capacity() + starts_.capacity() * sizeof starts_[0]; }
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
    // The walk of WordTrie::Visit from the first word, for a visitor that answers a depth or
    // Stop (the nearest-word search): the same words in the same order, each with its number.
    // A depth d not deeper than the word passes over every word that shares its first d
    // characters; any other answer goes on with the next word.
    void VisitByDepth(WordVisitor& visitor) const;

private:
    // The first word after n that does not begin with word n's first `length` characters.
    int PastPrefix(int n, size_t length) const;

    std::vector<char> text_;
    std::vector<uint32_t> starts_;
};

}  // namespace mondaro
