#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "DictionaryData.h"
#include "TranslationRecord.h"
#include "WordVisitor.h"

namespace mondaro {

// How FindEntry matches a typed text: the nearest entry, or only the word itself.
enum class EntryMatch { Nearest, Exact };
// Which translation texts Translation fetches: all of them, or only the first (the record's
// count still gives every translation).
enum class TranslationTexts { All, FirstOnly };
// Whether the dictionary reads its words from the stored word lists once it is used (Lazy: from
// the first FindEntry on; Off, and without them, words are decoded from the trees). The answers
// are the same either way.
enum class WordCaching { Off, Lazy };
// Which files Open maps and checks: all of them (the program, which reports a damaged file at
// start), or only those one kind of question reads, for a process that asks only that (the lookup
// tool). Lookups: everything but the stored word lists. LookupsFrom1 and LookupsFrom2: of those,
// what looking words up in one direction reads (both word files, the direction's table, the
// base forms and the pronunciations, and from the second language the spellings, whose accents
// may name another headword's form; not the other direction's table, nor the spellings from the
// first language, which then answer as for an unknown entry). WordLists: only the lists, which
// answer Word, Words and WordsContaining; the rest then answers as for an unknown word.
enum class DataSet { All, Lookups, LookupsFrom1, LookupsFrom2, WordLists };

// The one place where the program touches the dictionary data: the two word files, their
// companions, the two direction tables, the base-form index and the pronunciations. One lock
// serialises every use of the readers, which keep their read state in themselves, so the interface
// thread and a worker can share them.
class Dictionary {
public:
    Dictionary();
    virtual ~Dictionary();

    // Opens the data files below `folder` (all of them, or those of `set`); false, with error()
    // naming the file and the reason, when any of them cannot be used.
    bool Open(int language1, int language2, const std::string& folder = dictdata::kFolder,
              DataSet set = DataSet::All);

    // The word with that number in the language's list; "<Error>" for a number outside it.
    std::string Word(int number, int language);
    // Hands the words first, first + 1, ... of the language to the visitor, in order and under
    // one hold of the lock: at most `count` of them, fewer when the visitor answers Stop or the
    // list ends. Returns how many it handed out. The visitor must not call the dictionary.
    int Words(int first, int count, int language, WordVisitor& visitor);
    // Of those words, the ones that contain `key`, each handed to the visitor with its number;
    // returns how many words the range held. From the stored list, one pass over its block.
    int WordsContaining(int first, int count, int language, std::string_view key,
                        WordVisitor& visitor);
    // The same words as strings: what Word gives for each number that is in the list.
    std::vector<std::string> Words(int first, int count, int language);
    // The translations of entry `entry` of the direction whose source language is `source`.
    TranslationRecord Translation(int entry, int source, int target, TranslationTexts texts);
    // The entry for a typed text: the nearest, or the exact word (0 when it is none).
    // Hands back in `text` the key it used: the first 63 characters, upper-cased.
    int FindEntry(std::string& text, int language, EntryMatch match);
    // The headwords that a word may be an inflected form of, as entry numbers, best first; an
    // English word with a clitic (dog's, they're) that the index does not know has those of its
    // host. A headword has them only where the index files it as more likely the form of
    // another headword (saw: see, then saw itself), or where the word is typed with the accents by
    // which the headword is the form of another (άλλα: άλλος, then αλλά). Empty for a form the
    // index does not know.
    std::vector<int> BaseForms(const std::string& word, int language);

    // Where the entry's stored form stands for several source spellings (η and ή): the places,
    // in the entry's translations, of those that came from the typed spelling, in their order.
    // The accents of `typed` count, its case does not; empty when the spelling is none of the
    // entry's listed ones, so a word typed without its accent, or in capitals, has none.
    std::vector<int> SpellingSenses(int entry, int language, const std::string& typed);

    // The headword's pronunciation in IPA (UTF-8, without slashes); empty when the sources give
    // none or the entry is outside the language's list.
    std::string Pronunciation(int entry, int language);

    // Why Open failed, or, in the WordLists data set, why a stored list could not be read.
    const std::string& error() const { return error_; }

    // Set before the first lookup; an open or a reopen keeps it.
    void SetWordCaching(WordCaching caching);
    // Whether both lists are now read from their stored lists. For benchmarks and tests.
    bool WaitForWordCaches();
    // Memory held by the word caches in use, in bytes.
    size_t wordCacheBytes();

    int entryCount = 0;
    int wordCount1 = 0;
    int wordCount2 = 0;
    int labelCount = 0;
    int language1 = 0;
    int language2 = 0;

private:
    int IndexFor(int language) const { return language == language1 ? 0 : 1; }
    std::string WordUnlocked(int number, int language);
    void Close();
    void StartWordCaches();

    // The readers of the mapped files and their read state, which only Dictionary.cpp needs to
    // know; made with the dictionary, so the program-wide one exists before main().
    struct Readers;

    std::mutex lock_;
    const std::unique_ptr<Readers> readers_;
    // Whether the language's words are read from its stored list; builds its cache first when
    // the list was left unchecked, and sets error() when it is damaged.
    bool Cached(int index);

    std::string folder_;
    bool cached_[2] = {false, false};
    WordCaching caching_ = WordCaching::Off;
    bool cachingStarted_ = false;
    std::string error_;
};

// The program's dictionary.
extern Dictionary TheDictionary;

}  // namespace mondaro
