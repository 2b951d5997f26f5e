#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "FreedictSource.h"
#include "SpellingTable.h"
#include "WordFrequency.h"

namespace mondaro {

// Turns the two source dictionaries into the program's data: both word lists in their stored
// form and order, and for each direction every word's translations with their labels.
class DictionaryCompiler {
public:
    struct Translation {
        int word;   // 1-based number in the target list
        int label;  // label number
    };

    struct Language {
        int code = 0;
        std::vector<std::string> words;              // stored forms, in order
        std::vector<std::vector<Translation>> rows;  // by word number - 1
        // By word number - 1: each spelling the sources give the word (capitals with their
        // accents), with the places in its row of the translations that came from it.
        std::vector<std::vector<SpellingSenses>> spellings;
    };

    // The frequency of use by which each entry orders its translations; without it the sources'
    // order decides. The tables must outlive Compile.
    void UseFrequencies(const WordFrequencies& frequencies) { frequencies_ = &frequencies; }
    // The English verb forms of an exception list ("said say" a line): a Greek past that
    // translates one is a verb too (είπε, said).
    void UseEnglishVerbForms(std::string_view exceptionList);

    // englishGreek: English headwords with Greek translations; greekEnglish the reverse.
    void Compile(const std::vector<SourceEntry>& englishGreek,
                 const std::vector<SourceEntry>& greekEnglish);

    // Writes the six data files into `folder`.
    bool WriteFiles(const std::string& folder, std::string& error) const;

    // Where the stored labels came from, counted over both directions.
    struct LabelSources {
        int given = 0;         // the source entry that gave the pair labels it
        int otherPair = 0;     // the other dictionary labels the same pair
        int targetEntry = 0;   // the target word's own entry has a label
        int functionWord = 0;  // the pair's English word is a function word of a known class
        int greekWord = 0;     // the pair's Greek word is a function word of a known class
        int englishShape = 0;  // the pair's English word is an adverb of an adjective (-LY)
        int verbForm = 0;      // a Greek past beside an English verb form or clause (I had), or a
                           // form the grammar makes of a Greek verb (είδα, περίμενε)
        int greekShape = 0;   // the shape of the pair's Greek word (-ω, -ομαι; -ος)
        int ownEntry = 0;     // the row's own headword has a label
        int closedClass = 0;  // the row's other translations agree on one closed class
        int phrase = 0;       // nothing known: PHR for a text of several words
        int noun = 0;         // nothing known: N
        int Total() const {
            return given + otherPair + targetEntry + functionWord + greekWord + englishShape +
                   verbForm + greekShape + ownEntry + closedClass + phrase + noun;
        }
    };

    const Language& language(int index) const { return languages_[static_cast<size_t>(index)]; }
    int droppedTexts() const { return droppedTexts_; }
    // Greek translations left out as pieces of a word beside the word itself.
    int fragments() const { return fragments_; }

    // Pieces of a Greek word that a source article gives beside the word itself, its siblings
    // (the article's other translations): a stored word cut off where no Greek word ends (ΕΧΕΤ
    // beside ΕΧΕΤΕ, ΤΟΠΟΘ beside ΤΟΠΟΘΕΤΩ; a piece unless it is a known word), and the tail of a
    // word split after a consonant, with the accent of its syllable ("ένος" beside ΒΡΕΓΜΕΝΟΣ).
    // The places of the full stops in a text that end a sentence rather than an abbreviation:
    // a text with any is two texts glued together.
    static std::vector<size_t> SentenceBreaks(std::string_view text);
    static bool IsCutOff(const std::string& word, const std::vector<std::string>& siblings);
    static bool IsSplitTail(const std::string& spelling, const std::string& word,
                            const std::vector<std::string>& siblings);
    // A Greek stored word that is a headword of the Greek dictionary or a listed frequent word.
    bool IsKnownGreekWord(const std::string& word) const;
    const LabelSources& labelSources() const { return labelSources_; }

    // The full upper case of a text, folded; empty when it is too long to be stored.
    static std::string StoredForm(const std::string& text, int language);

private:
    struct Target {
        std::string word;          // stored form in the other language
        int label;                 // -1 while unknown
        std::string spelling;      // the word as its source writes it (case and accents)
        std::string headSpelling;  // the headword as the same source writes it
        int position;              // the place of the pair in its source article
    };
    struct WordInfo {
        int headLabel = -1;
        std::vector<Target> own;
        std::vector<Target> reverse;
    };
    using WordMap = std::map<std::string, WordInfo>;

    void Collect(const std::vector<SourceEntry>& entries, int from);
    void Number(int index);
    std::vector<Target> Ordered(const WordInfo& info, const std::string& head, int index) const;
    int Rank(int index, const std::string& spelling) const;
    bool KnownAdjective(const std::string& english) const;
    bool IsAdverbOfAdjective(const std::string& english) const;
    bool IsVerbFormPair(const std::string& english, const std::string& greek) const;
    bool OnlyVerbBySources(const std::string& greek) const;
    // A form the grammar makes of a Greek verb of the data, not a participle, which the sources
    // call nothing else.
    bool IsGreekVerbForm(const std::string& greek) const;
    void CollectGreekVerbForms();
    std::set<int> SourceLabels(int index, const std::string& word) const;
    int KnownLabel(const Target& target, const std::string& head, const WordInfo& info, int index);
    int FallbackLabel(const std::string& word, int sharedClosedClass);
    std::vector<SpellingSenses> RowSpellings(const WordInfo& info, int index, size_t row) const;

    const WordFrequencies* frequencies_ = nullptr;
    std::array<WordMap, 2> maps_;
    std::array<Language, 2> languages_;
    int droppedTexts_ = 0;
    int fragments_ = 0;
    std::set<std::string> greekHeadwords_;
    std::set<std::string> englishVerbForms_;
    std::unordered_set<std::string> greekVerbForms_;  // made by the grammar of the Greek verbs
    LabelSources labelSources_;
};

}  // namespace mondaro
