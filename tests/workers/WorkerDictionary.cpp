/*
 * Writes a small English and Greek dictionary to disk for the worker tests. The constructor adds
 * filler words to the fixed entries, sorts both word lists, looks up the number of each
 * translation and writes two word lists and two tables; Open then opens a Dictionary on that
 * directory. A word's number is its sorted position counted from 1, so both lists must be final
 * before a number is taken. Changing an entry can shift the numbers and counts the tests expect.
 */
#include "WorkerDictionary.h"

#include <algorithm>
#include <cstdio>

#include "CharacterRules.h"
#include "Dictionary.h"
#include "Language.h"
#include "PackedTableWriter.h"
#include "WordTrieWriter.h"

using namespace mondaro;

namespace {

// English headword: its one translation.
const std::map<std::string, std::string> kEntries = {
    {"THE", "to"},
    {"HOUSE", "spiti"},
    {"GREENHOUSE", "thermokipio"},
    {"IS", "einai"},
    {"BIG", "megalo"},
    {"NEW", "neo"},
    {"NEW YORK", "nea yorki"},
    {"ONE TWO THREE", "ena dyo tria"},
    {"A", "alfa"},
    {"A B", "alfa vita"},
    {"A B C D", "four words"},
    {"A B C D E", "five words"},
    {"KEY", "noun: kleidi"},
    {"LOCK", "verb: kleidono: kleidi"},
    {"!", "thavmastiko"},
    {"<NEXT>", "epomeno"},
};

// Greek words of the list besides the translations: folded capitals in code page 1253.
const std::vector<std::string> kGreekHeadwords = {
    "\xD3\xD0\xC9\xD4\xC9",                      // SPITI
    "\xD0\xC1\xCB\xC9\xCF\xD3\xD0\xC9\xD4\xCF",  // PALIOSPITO
    "\xCC\xC5\xC3\xC1\xCB\xCF",                  // MEGALO
};

// Sorts by the language's collation, not by bytes. std::unique drops just neighbouring repeats and
// so needs the sorted order: the 250 copies of gemisma become one.
std::vector<std::string> Sorted(std::vector<std::string> words, int language) {
    std::sort(words.begin(), words.end(), [language](const auto& a, const auto& b) {
        return CompareCollation(language, a, b) < 0;
    });
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

bool WriteWords(const TempDir& dir, const std::string& name,
                const std::vector<std::string>& words) {
    WordTrieWriter writer;
    return writer.Build(words) &&
           writer.WriteFiles(dir.File(name + ".bin"), dir.File(name + ".tab"));
}

// Row r translates to word translationOf[r] (numbered from 1) of the other list, label 0.
bool WriteTable(const TempDir& dir, const std::string& name,
                const std::vector<uint32_t>& translationOf) {
    std::vector<uint32_t> first;
    std::vector<std::vector<uint32_t>> labels, words;
    // Each row has a single translation, so the first column counts 1, 2, 3 and the two list
    // columns hold one value per row.
    for (size_t r = 0; r < translationOf.size(); ++r) {
        first.push_back(uint32_t(r + 1));
        labels.push_back({1});  // labels are stored plus one
        words.push_back({translationOf[r]});
    }
    PackedTableWriter writer(2);
    writer.AddColumn(PackedTableWriter::SingleValues(first));
    writer.AddColumn(PackedTableWriter::Lists(labels));
    writer.AddColumn(PackedTableWriter::Lists(words));
    return writer.Write(dir.File(name));
}

// The first word gets number 1. A word that is not in the list would get size + 1, which no entry
// has, so the word passed in must come from the list.
uint32_t NumberOf(const std::vector<std::string>& words, const std::string& word) {
    return uint32_t(std::find(words.begin(), words.end(), word) - words.begin()) + 1;
}

}  // namespace

WorkerDictionary::WorkerDictionary() : translations_(kEntries) {
    for (int i = 0; i < 250; ++i) {
        char filler[8];
        // Three digits keep the fillers in numeric order after sorting, W099 before W100. With its
        // closing null the text takes 5 of the 8 bytes.
        std::snprintf(filler, sizeof filler, "W%03d", i);
        translations_[filler] = "gemisma";
    }
    std::vector<std::string> english, greek = kGreekHeadwords;
    for (const auto& [word, translation] : translations_) {
        english.push_back(word);
        greek.push_back(translation);
    }
    // This leaves 266 English words and 20 Greek ones: 3 in Greek capitals, the 16 different
    // translations of kEntries, and gemisma.
    english_ = Sorted(english, kEnglish);
    greek_ = Sorted(greek, kGreek);

    std::vector<uint32_t> englishToGreek, greekToEnglish(greek_.size(), 1);
    for (const std::string& word : english_)
        englishToGreek.push_back(NumberOf(greek_, translations_[word]));
    WriteWords(dir_, "l1out", english_);
    WriteWords(dir_, "l2out", greek_);
    WriteTable(dir_, "l1l2data.bin", englishToGreek);
    WriteTable(dir_, "l2l1data.bin", greekToEnglish);
}

bool WorkerDictionary::Open(Dictionary& dictionary) const {
    return dictionary.Open(kEnglish, kGreek, dir_.File(""));
}
