/*
 * Makes two lists of 450 words and writes from them the data files that a Dictionary opens. Both
 * lists are complete before the constructor writes anything, because the tables refer to words by
 * their position in the sorted lists. Open hands the folder over, and EnglishNumber turns a word
 * back into its position, counted from 1.
 */
#include "ListDictionary.h"

#include <algorithm>

#include "Dictionary.h"
#include "DictionaryFiles.h"
#include "Language.h"

using namespace mondaro;

namespace {

std::vector<std::string> EnglishWords() {
    std::vector<std::string> words;
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            words.push_back(std::string("K") + a + b);
    words = SortedWords(words, kEnglish);
    // Cuts the 26 * 26 = 676 words to 448, which leaves room for the two phrases; the second sort
    // then files them in collation order.
    words.resize(ListDictionary::kWordCount - 2);
    words.push_back("KAB: ONE");
    words.push_back("KAB: TWO");
    return SortedWords(words, kEnglish);
}

// Greek capitals in code page 1253: 0xC1 (alpha) to 0xD9 (omega), without the final sigma 0xD2.
std::vector<std::string> GreekWords() {
    std::vector<char> letters;
    // An int, since these codes do not fit a signed char.
    for (int c = 0xC1; c <= 0xD9; ++c)
        if (c != 0xD2) letters.push_back(static_cast<char>(c));
    std::vector<std::string> words;
    for (char a : letters)
        for (char b : letters)
            words.push_back(std::string("\xC1") + a + b);
    words = SortedWords(words, kGreek);
    // The 24 letters give 24 * 24 = 576 words, enough to cut to 450.
    words.resize(ListDictionary::kWordCount);
    return words;
}

// Entry r (from 0) translates to word r + 1 of the other language, with label 0.
std::vector<TranslationRow> OneToOne(int rows) {
    std::vector<TranslationRow> table;
    for (int r = 0; r < rows; ++r)
        table.push_back({{r + 1, 0}});
    return table;
}

}  // namespace

ListDictionary::ListDictionary() : english_(EnglishWords()), greek_(GreekWords()) {
    WriteLanguageFiles(dir_, 0, english_);
    WriteLanguageFiles(dir_, 1, greek_);
    WriteDirectionTable(dir_, "l1l2data.bin", OneToOne(kWordCount));
    WriteDirectionTable(dir_, "l2l1data.bin", OneToOne(kWordCount));
    WriteBaseFormFile(dir_, english_, greek_);
    WritePronunciationFile(dir_, english_.size(), greek_.size());
    WriteSpellingFile(dir_);
}

bool ListDictionary::Open(Dictionary& dictionary) const {
    return dictionary.Open(kEnglish, kGreek, dir_.File(""));
}

int ListDictionary::EnglishNumber(const std::string& word) const {
    auto found = std::find(english_.begin(), english_.end(), word);
    // Numbers start at 1, so 0 is free to mean "not in the list".
    return found == english_.end() ? 0 : int(found - english_.begin()) + 1;
}
