// A data folder whose files are made of the input: open, then the questions the windows
// and workers ask, of the trees and then of the lists' copies in memory.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "Dictionary.h"
#include "DictionaryData.h"
#include "FuzzFiles.h"
#include "Language.h"
#include "PronunciationFormat.h"

namespace {

using mondaro::EntryMatch;
using mondaro::TranslationTexts;
namespace dictdata = mondaro::dictdata;

// The input's parts become the folder's files in the order of the list of data files.
const auto& kFiles = dictdata::kDataFiles;
constexpr size_t kFileCount = std::size(kFiles);

void AskAbout(mondaro::Dictionary& dictionary, int source, int target, int count) {
    dictionary.entryCount = count;
    for (int entry : {0, 1, count / 2, count, count + 1}) {
        mondaro::TranslationRecord record =
            dictionary.Translation(entry, source, target, TranslationTexts::All);
        Require(record.count >= 0 && record.count <= mondaro::TranslationRecord::kMaxTranslations,
                "the record's count fits it");
        Require(std::memchr(record.texts, '\0', sizeof record.texts) != nullptr,
                "the record's texts end");
        dictionary.Translation(entry, source, target, TranslationTexts::FirstOnly);
        Require(
            dictionary.Pronunciation(entry, source).size() <= mondaro::pronunciation::kMaxTextBytes,
            "a pronunciation is no longer than the file allows");
        for (const char* typed : {"\xDE", "\xF3\xF0\xDF\xF4\xE9", "caf\xE9"}) {
            for (int place : dictionary.SpellingSenses(entry, source, typed))
                Require(place >= 0, "a translation's place is one");
        }
        std::string word = dictionary.Word(entry, source);
        for (EntryMatch match : {EntryMatch::Nearest, EntryMatch::Exact}) {
            std::string key = word;
            int found = dictionary.FindEntry(key, source, match);
            Require(found >= 0 && found <= count, "an entry found is in the list");
        }
    }
    // The last two: a Greek word typed with accents, which may name another entry's form.
    for (const char* typed : {"", "a", "\xE1\xE3", "zz-.", "\xFF\xFF", "BIGGER", "LIVES",
                              "\xF3\xF0\xDF\xF4\xDF", "\xD3\xD0\xBA\xD4\xBA"}) {
        std::string key = typed;
        int found = dictionary.FindEntry(key, source, EntryMatch::Nearest);
        Require(found >= 0 && found <= count, "a nearest entry is in the list");
        for (int base : dictionary.BaseForms(typed, source))
            Require(base >= 1 && base <= count, "a base form is an entry of the list");
    }
}

class Checker : public mondaro::WordVisitor {
public:
    explicit Checker(int count) : count_(count) {}
    mondaro::WalkCommand OnWord(const char* word, int number) override {
        const size_t length = std::strlen(word);
        Require(length >= 1 && length <= 63, "a listed word is 1 to 63 bytes");
        Require(number > last_ && number <= count_, "listed words come in order");
        last_ = number;
        return mondaro::WalkCommand::Next;
    }
    void Reset() { last_ = 0; }

private:
    int count_;
    int last_ = 0;
};

int WordCount(const mondaro::Dictionary& dictionary, int language) {
    return language == mondaro::kEnglish ? dictionary.wordCount1 : dictionary.wordCount2;
}

// The words of the language that hold a few keys: each one a word of the list.
void ScanKeys(mondaro::Dictionary& dictionary, int language) {
    Checker checker(WordCount(dictionary, language));
    for (const char* key : {"", "A", "OUSE", "\xC1"}) {
        checker.Reset();
        dictionary.WordsContaining(1, WordCount(dictionary, language), language, key, checker);
    }
}

// Every word of the language, and the scans again: each one a word of the list.
void ScanWords(mondaro::Dictionary& dictionary, int language) {
    const int count = WordCount(dictionary, language);
    Checker checker(count);
    Require(dictionary.Words(1, count + 1, language, checker) == count, "every word is listed");
    ScanKeys(dictionary, language);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFiles files;
    std::vector<std::string_view> parts = SplitParts(data, size, kFileCount);
    for (size_t i = 0; i < kFileCount; ++i)
        files.Write(kFiles[i], parts[i]);
    mondaro::Dictionary dictionary;
    dictionary.SetWordCaching(mondaro::WordCaching::Lazy);
    if (!dictionary.Open(mondaro::kEnglish, mondaro::kGreek, files.folder())) {
        Require(!dictionary.error().empty(), "a refused folder says why");
        return 0;
    }
    AskAbout(dictionary, mondaro::kEnglish, mondaro::kGreek, dictionary.wordCount1);
    AskAbout(dictionary, mondaro::kGreek, mondaro::kEnglish, dictionary.wordCount2);
    // Again with the lists read from their stored lists.
    dictionary.WaitForWordCaches();
    AskAbout(dictionary, mondaro::kEnglish, mondaro::kGreek, dictionary.wordCount1);
    AskAbout(dictionary, mondaro::kGreek, mondaro::kEnglish, dictionary.wordCount2);
    // The stored lists alone, as the lookup tool's scans open them: first the scans that check a
    // list as they read it, then the words.
    mondaro::Dictionary lists;
    if (lists.Open(mondaro::kEnglish, mondaro::kGreek, files.folder(),
                   mondaro::DataSet::WordLists)) {
        for (int language : {mondaro::kEnglish, mondaro::kGreek})
            ScanKeys(lists, language);
        for (int language : {mondaro::kEnglish, mondaro::kGreek})
            ScanWords(lists, language);
    }
    return 0;
}
