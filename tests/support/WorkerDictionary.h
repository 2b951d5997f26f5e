#pragma once

#include <map>
#include <string>
#include <vector>

#include "TempDir.h"

namespace mondaro {
class Dictionary;
}

// A small English-Greek dictionary in a temp folder for the workers: phrases of two to five
// words, a punctuation headword, translations with ": ", a "<NEXT>" entry, 250 filler words
// "W000" to "W249" and a few Greek words. Each English word has one translation, a word of the
// Greek list; every Greek word translates to English word 1, but for Η (THE from η, A from ή)
// and ΠΟΔΙΑ (NEW from ποδιά; filed as a form of ΣΠΙΤΙ).
class WorkerDictionary {
public:
    WorkerDictionary();

    bool Open(mondaro::Dictionary& dictionary) const;
    int EnglishCount() const { return int(english_.size()); }
    int GreekCount() const { return int(greek_.size()); }
    // The words in list order.
    const std::vector<std::string>& English() const { return english_; }
    const std::vector<std::string>& Greek() const { return greek_; }

private:
    TempDir dir_;
    std::map<std::string, std::string> translations_;
    std::vector<std::string> english_;
    std::vector<std::string> greek_;
};

// A text of `count` words no dictionary holds ("x0 x1 ... "), each followed by a space.
inline std::string Words(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "x" + std::to_string(i) + " ";
    return text;
}
