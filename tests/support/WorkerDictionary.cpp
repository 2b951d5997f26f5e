#include "WorkerDictionary.h"

#include <algorithm>
#include <cstdio>

#include "Dictionary.h"
#include "DictionaryFiles.h"
#include "Language.h"
#include "PosLabels.h"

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
    {"SEE", "vlepo"},
    {"SAW", "prioni"},
    {"NEW YORK", "nea yorki"},
    {"ONE TWO THREE", "ena dyo tria"},
    {"A", "alfa"},
    {"A B", "alfa vita"},
    {"A B C D", "four words"},
    {"A B C D E", "five words"},
    {"KEY", "noun: kleidi"},
    {"LOCK", "verb: kleidono: kleidi"},
    {"!", "thavmastiko"},
    {"TO", "se"},
    {"HIM", "ton"},
    {"HIS", "tou"},
    {"<NEXT>", "epomeno"},
};

// Η, which stands for the article η and the conjunction ή, and ΠΟΔΙΑ, which stands for πόδια
// (feet), a form of ΣΠΙΤΙ here, and ποδιά (apron).
const std::string kEta = "\xC7";
const std::string kApron = "\xD0\xCF\xC4\xC9\xC1";
// ΣΕ, the preposition that Greek joins to the article after it (στην), and ΤΗΝ, a form of Η.
const std::string kSe = "\xD3\xC5";
const std::string kTin = "\xD4\xC7\xCD";
// Ο, the article, and ΤΟΥ, which is a form of it and the weak pronoun "him", "his".
const std::string kOmicron = "\xCF";
const std::string kTou = "\xD4\xCF\xD5";

// Greek words of the list besides the translations: folded capitals in code page 1253.
const std::vector<std::string> kGreekHeadwords = {
    "\xD3\xD0\xC9\xD4\xC9",                      // SPITI
    "\xD0\xC1\xCB\xC9\xCF\xD3\xD0\xC9\xD4\xCF",  // PALIOSPITO
    "\xCC\xC5\xC3\xC1\xCB\xCF",                  // MEGALO
    kEta,
    kApron,
    kSe,
    kOmicron,
    kTou,
};

// Entry r (from 0) translates to word translationOf[r] (numbered from 1), with label 0.
std::vector<TranslationRow> Rows(const std::vector<uint32_t>& translationOf) {
    // Each row holds exactly one translation, so the result has as many rows as `translationOf`
    // has numbers.
    std::vector<TranslationRow> rows;
    for (uint32_t word : translationOf)
        rows.push_back({{int(word), 0}});
    return rows;
}

// The word must be in the list: a missing one would give size + 1, a number no entry has.
uint32_t NumberOf(const std::vector<std::string>& words, const std::string& word) {
    return uint32_t(std::find(words.begin(), words.end(), word) - words.begin()) + 1;
}

}  // namespace

WorkerDictionary::WorkerDictionary() : translations_(kEntries) {
    for (int i = 0; i < 250; ++i) {
        char filler[8];
        std::snprintf(filler, sizeof filler, "W%03d", i);
        translations_[filler] = "gemisma";
    }
    std::vector<std::string> english, greek = kGreekHeadwords;
    for (const auto& [word, translation] : translations_) {
        english.push_back(word);
        greek.push_back(translation);
    }
    english_ = SortedWords(english, kEnglish);
    greek_ = SortedWords(greek, kGreek);

    std::vector<uint32_t> englishToGreek, greekToEnglish(greek_.size(), 1);
    for (const std::string& word : english_)
        englishToGreek.push_back(NumberOf(greek_, translations_[word]));
    WriteLanguageFiles(dir_, 0, english_);
    WriteLanguageFiles(dir_, 1, greek_);
    WriteDirectionTable(dir_, "l1l2data.bin", Rows(englishToGreek));
    std::vector<TranslationRow> greekRows = Rows(greekToEnglish);
    const int eta = int(NumberOf(greek_, kEta)), apron = int(NumberOf(greek_, kApron));
    greekRows[size_t(eta - 1)] = {{int(NumberOf(english_, "THE")), kLabelArt},
                                  {int(NumberOf(english_, "A")), 0}};
    greekRows[NumberOf(greek_, kSe) - 1] = {{int(NumberOf(english_, "TO")), kLabelPrep}};
    greekRows[NumberOf(greek_, kOmicron) - 1] = {{int(NumberOf(english_, "THE")), kLabelArt}};
    greekRows[NumberOf(greek_, kTou) - 1] = {{int(NumberOf(english_, "HIM")), kLabelPron},
                                             {int(NumberOf(english_, "HIS")), kLabelPron}};
    greekRows[NumberOf(greek_, kGreekHeadwords[0]) - 1] = {{1, kLabelN}};  // ΣΠΙΤΙ
    greekRows[size_t(apron - 1)] = {{int(NumberOf(english_, "NEW")), 0}};
    WriteDirectionTable(dir_, "l2l1data.bin", greekRows);
    // η gave THE, ή gave A; ποδιά gave NEW, and πόδια nothing of its own.
    WriteSpellingFile(
        dir_,
        {{{}, {{eta, {{"\xC7", {0}}, {"\xB9", {1}}}}, {apron, {{"\xD0\xCF\xC4\xC9\xA2", {0}}}}}}});
    // Inflected forms: HOUSES and BIGGER, and ΣΠΙΤΙΑ; and the headword SAW, more often a form of
    // SEE than itself.
    WriteBaseFormFile(
        dir_, english_, greek_,
        {{"HOUSES", {int(NumberOf(english_, "HOUSE"))}},
         {"BIGGER", {int(NumberOf(english_, "BIG"))}},
         {"SAW", {int(NumberOf(english_, "SEE")), int(NumberOf(english_, "SAW"))}}},
        {{"\xD3\xD0\xC9\xD4\xC9\xC1", {int(NumberOf(greek_, kGreekHeadwords[0]))}},
         {kApron, {int(NumberOf(greek_, kGreekHeadwords[0])), int(NumberOf(greek_, kApron))}},
         {kTin, {eta}}});
    WritePronunciationFile(dir_, english_.size(), greek_.size(),
                           {{int(NumberOf(english_, "HOUSE")), "h\u02C8a\u028As"}});
}

bool WorkerDictionary::Open(Dictionary& dictionary) const {
    return dictionary.Open(kEnglish, kGreek, dir_.File(""));
}
