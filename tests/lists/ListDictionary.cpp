/*
 * Builds a small two-language dictionary on disk for tests to open. The constructor generates both
 * word lists in memory, writes each as a word trie and then writes one translation table per
 * direction; Open points a Dictionary at that directory. Words are numbered from 1 in collation
 * order, and word n of one language translates to word n of the other. Because the numbers are
 * list positions, the lists must not be reordered after they are written.
 */
#include "ListDictionary.h"

#include <algorithm>

#include "CharacterRules.h"
#include "Dictionary.h"
#include "Language.h"
#include "PackedTableWriter.h"
#include "WordTrieWriter.h"

using namespace mondaro;

namespace {

std::vector<std::string> Sorted(std::vector<std::string> words, int language) {
    std::sort(words.begin(), words.end(), [language](const auto& a, const auto& b) {
        return CompareCollation(language, a, b) < 0;
    });
    return words;
}

std::vector<std::string> EnglishWords() {
    std::vector<std::string> words;
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            words.push_back(std::string("K") + a + b);
    // The loops give 26 * 26 = 676 words; the cut leaves room for the two headwords below.
    // kWordCount - 2 must not exceed 676, or resize would pad the list with empty words.
    words = Sorted(words, kEnglish);
    words.resize(ListDictionary::kWordCount - 2);
    words.push_back("KAB: ONE");
    words.push_back("KAB: TWO");
    return Sorted(words, kEnglish);
}

// Greek capitals in code page 1253: 0xC1 (alpha) to 0xD9 (omega), without the final sigma 0xD2.
std::vector<std::string> GreekWords() {
    // 24 letters remain, giving 576 words, which is the upper limit for kWordCount here.
    std::vector<char> letters;
    for (int c = 0xC1; c <= 0xD9; ++c)
        if (c != 0xD2) letters.push_back(static_cast<char>(c));
    std::vector<std::string> words;
    for (char a : letters)
        for (char b : letters)
            words.push_back(std::string("\xC1") + a + b);
    words = Sorted(words, kGreek);
    words.resize(ListDictionary::kWordCount);
    return words;
}

bool WriteWords(const TempDir& dir, const std::string& name,
                const std::vector<std::string>& words) {
    WordTrieWriter writer;
    return writer.Build(words) &&
           writer.WriteFiles(dir.File(name + ".bin"), dir.File(name + ".tab"));
}

// Row r (from 0) translates to word r + 1 of the other language, with label 0.
bool WriteTable(const TempDir& dir, const std::string& name, int rows) {
    std::vector<uint32_t> first;
    std::vector<std::vector<uint32_t>> labels, words;
    for (int r = 0; r < rows; ++r) {
        first.push_back(uint32_t(r + 1));
        labels.push_back({1});  // labels are stored plus one
        words.push_back({uint32_t(r + 1)});
    }
    PackedTableWriter writer(2);
    writer.AddColumn(PackedTableWriter::SingleValues(first));
    writer.AddColumn(PackedTableWriter::Lists(labels));
    writer.AddColumn(PackedTableWriter::Lists(words));
    return writer.Write(dir.File(name));
}

}  // namespace

ListDictionary::ListDictionary() : english_(EnglishWords()), greek_(GreekWords()) {
    WriteWords(dir_, "l1out", english_);
    WriteWords(dir_, "l2out", greek_);
    WriteTable(dir_, "l1l2data.bin", kWordCount);
    WriteTable(dir_, "l2l1data.bin", kWordCount);
}

bool ListDictionary::Open(Dictionary& dictionary) const {
    return dictionary.Open(kEnglish, kGreek, dir_.File(""));
}

// Returns the number counted from 1, or 0 for a word that is not in the list; the match is exact.
int ListDictionary::EnglishNumber(const std::string& word) const {
    auto found = std::find(english_.begin(), english_.end(), word);
    return found == english_.end() ? 0 : int(found - english_.begin()) + 1;
}
