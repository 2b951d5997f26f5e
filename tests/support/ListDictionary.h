#pragma once

#include <string>
#include <vector>

#include "TempDir.h"

namespace mondaro {
class Dictionary;
}

// A dictionary of 450 English and 450 Greek words in a temp folder, three windows of the word
// list in each direction. English word i translates to Greek word i and back. Among the English
// words are "KAB" and the phrases "KAB: ONE" and "KAB: TWO" filed under it.
class ListDictionary {
public:
    static constexpr int kWordCount = 450;

    ListDictionary();

    bool Open(mondaro::Dictionary& dictionary) const;
    // The folder that holds the six data files.
    std::string Folder() const { return dir_.File(""); }
    // Word n (1-based) of either list, as written.
    const std::string& English(int n) const { return english_[size_t(n - 1)]; }
    const std::string& Greek(int n) const { return greek_[size_t(n - 1)]; }
    int EnglishNumber(const std::string& word) const;

private:
    TempDir dir_;
    std::vector<std::string> english_;
    std::vector<std::string> greek_;
};
