#include "Dictionary.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "BaseFormTable.h"
#include "CharacterRules.h"
#include "CliticRules.h"
#include "NearestWordVisitor.h"
#include "PackedTable.h"
#include "PosLabels.h"
#include "PronunciationTable.h"
#include "SearchContext.h"
#include "SpellingTable.h"
#include "TrieFormat.h"
#include "WordCache.h"
#include "WordList.h"
#include "WordTrie.h"

namespace mondaro {

namespace {

constexpr int kMaxKeyLength = 63;
constexpr char kNoWord[] = "<Error>";
constexpr size_t kMaxStoredLabels = 1 << 20;
constexpr int kMaxReservedWords = 1024;

std::string DamagedList(const std::string& path) {
    return path + ": damaged (a word is empty or too long, or the count is wrong)";
}

TranslationRecord EmptyRecord() {
    TranslationRecord record = {};
    std::memcpy(record.texts, dictdata::kNoTranslation, sizeof dictdata::kNoTranslation);
    record.count = 1;
    record.labels[0] = 0;
    return record;
}

}  // namespace

struct Dictionary::Readers {
    WordTrie words[2];
    // The stored word lists, checked when opened; read from once cached_ (see WordCaching). In
    // the WordLists data set a list waits unchecked until it is first read, so that a scan of
    // one language reads only that one.
    WordCache caches[2];
    WordList unchecked[2];
    PackedTable tables[2];
    BaseFormTable baseForms;
    PronunciationTable pronunciations;
    SpellingTable spellings;
    SearchContext search = {};
};

Dictionary TheDictionary;

Dictionary::Dictionary() : readers_(std::make_unique<Readers>()) {}

Dictionary::~Dictionary() {
    Close();
}

void Dictionary::Close() {
    for (int i = 0; i < 2; ++i) {
        readers_->words[i].Close();
        readers_->tables[i].Close();
        readers_->caches[i] = WordCache{};
        readers_->unchecked[i].Close();
        cached_[i] = false;
    }
    readers_->baseForms.Close();
    readers_->pronunciations.Close();
    readers_->spellings.Close();
    cachingStarted_ = false;
}

bool Dictionary::Open(int language1Code, int language2Code, const std::string& folder,
                      DataSet set) {
    std::lock_guard<std::mutex> guard(lock_);
    Close();
    error_.clear();
    language1 = language1Code;
    language2 = language2Code;
    const bool lookups = set != DataSet::WordLists;
    const bool lists = set == DataSet::All || set == DataSet::WordLists;
    // The direction tables the set reads.
    const bool tables[2] = {lookups && set != DataSet::LookupsFrom2,
                            lookups && set != DataSet::LookupsFrom1};
    auto inFolder = [&folder](const char* name) { return folder + "/" + name; };
    for (int i = 0; i < 2 && lookups; ++i) {
        if (!readers_->words[i].Open(inFolder(dictdata::kWordFile[i]),
                                     inFolder(dictdata::kCompanionFile[i]))) {
            error_ = readers_->words[i].error();
            break;
        }
    }
    for (int i = 0; i < 2 && error_.empty(); ++i) {
        if (!tables[i]) continue;
        if (!readers_->tables[i].Open(inFolder(dictdata::kTableFile[i])))
            error_ = readers_->tables[i].error();
        // The reader needs the label and translation columns.
        else if (readers_->tables[i].ColumnCount() < dictdata::kColumnCount)
            error_ = inFolder(dictdata::kTableFile[i]) + ": fewer than three columns";
    }
    if (lookups && error_.empty() && !readers_->baseForms.Open(inFolder(dictdata::kBaseFormFile)))
        error_ = readers_->baseForms.error();
    if (lookups && error_.empty() &&
        !readers_->pronunciations.Open(inFolder(dictdata::kPronunciationFile)))
        error_ = readers_->pronunciations.error();
    // Base forms from the second language read the spellings too (άλλα: the form of άλλος).
    if (lookups && set != DataSet::LookupsFrom1 && error_.empty() &&
        !readers_->spellings.Open(inFolder(dictdata::kSpellingFile)))
        error_ = readers_->spellings.error();
    for (int i = 0; i < 2 && lists && error_.empty(); ++i) {
        WordList list;
        if (!list.Open(inFolder(dictdata::kWordListFile[i])))
            error_ = list.error();
        else if (!lookups)
            readers_->unchecked[i] = std::move(list);
        // An empty list has nothing to check; its language has no words to read either way.
        else if (list.count() > 0 && !readers_->caches[i].Build(std::move(list)))
            error_ = DamagedList(inFolder(dictdata::kWordListFile[i]));
    }
    // Entry n of a direction is word n of its source language, row n of its table and word n of
    // its stored list.
    int counts[2] = {readers_->unchecked[0].count(), readers_->unchecked[1].count()};
    for (int i = 0; i < 2 && lookups && error_.empty(); ++i) {
        counts[i] = readers_->words[i].WordCount();
        const std::string wordFile = inFolder(dictdata::kWordFile[i]);
        const auto mismatch = [&](const char* other, int theirs, const char* what) {
            return wordFile + " holds " + std::to_string(counts[i]) + " words but " +
                   inFolder(other) + " has " + std::to_string(theirs) + " " + what;
        };
        if (!readers_->words[i].countIsComplete())
            error_ = wordFile + ": damaged (its word tree cannot be read to the end)";
        else if (tables[i] && counts[i] != readers_->tables[i].RowCount())
            error_ = mismatch(dictdata::kTableFile[i], readers_->tables[i].RowCount(), "rows");
        else if (uint32_t(counts[i]) != readers_->pronunciations.Count(i))
            error_ = mismatch(dictdata::kPronunciationFile, int(readers_->pronunciations.Count(i)),
                              "pronunciations for them");
        else if (lists && counts[i] != readers_->caches[i].count())
            error_ = mismatch(dictdata::kWordListFile[i], readers_->caches[i].count(), "words");
    }
    if (!error_.empty()) {
        Close();
        wordCount1 = wordCount2 = entryCount = labelCount = 0;
        return false;
    }
    wordCount1 = counts[0];
    wordCount2 = counts[1];
    labelCount = mondaro::labelCount;
    entryCount = wordCount1;
    folder_ = folder;
    // Without the trees, the words can only come from the lists.
    if (!lookups) cached_[0] = cached_[1] = true;
    return true;
}

bool Dictionary::Cached(int index) {
    if (readers_->unchecked[index].isOpen()) {
        const bool empty = readers_->unchecked[index].count() == 0;
        if (!readers_->caches[index].Build(std::move(readers_->unchecked[index])) && !empty) {
            cached_[index] = false;
            error_ = DamagedList(folder_ + "/" + dictdata::kWordListFile[index]);
        }
    }
    return cached_[index];
}

void Dictionary::SetWordCaching(WordCaching caching) {
    std::lock_guard<std::mutex> guard(lock_);
    caching_ = caching;
}

void Dictionary::StartWordCaches() {
    cachingStarted_ = true;
    // A language without its stored list (not opened) keeps decoding its words from the tree.
    for (int i = 0; i < 2; ++i)
        cached_[i] = readers_->caches[i].count() > 0;
}

bool Dictionary::WaitForWordCaches() {
    std::lock_guard<std::mutex> guard(lock_);
    return cached_[0] && cached_[1];
}

size_t Dictionary::wordCacheBytes() {
    std::lock_guard<std::mutex> guard(lock_);
    return (cached_[0] ? readers_->caches[0].bytes() : 0) +
           (cached_[1] ? readers_->caches[1].bytes() : 0);
}

std::string Dictionary::WordUnlocked(int number, int language) {
    const int index = IndexFor(language);
    if (Cached(index)) {
        if (number < 1 || number > readers_->caches[index].count()) return kNoWord;
        return readers_->caches[index].Word(number);
    }
    char buffer[trie::kWordBufferSize + 1];
    if (number == 0 || !readers_->words[index].WordAt(number, buffer)) return kNoWord;
    return std::string(buffer);
}

std::string Dictionary::Word(int number, int language) {
    std::lock_guard<std::mutex> guard(lock_);
    return WordUnlocked(number, language);
}

int Dictionary::Words(int first, int count, int language, WordVisitor& visitor) {
    std::lock_guard<std::mutex> guard(lock_);
    const int index = IndexFor(language);
    if (Cached(index)) return readers_->caches[index].WordsFrom(first, count, visitor);
    return readers_->words[index].WordsFrom(first, count, visitor);
}

int Dictionary::WordsContaining(int first, int count, int language, std::string_view key,
                                WordVisitor& visitor) {
    class Filter : public WordVisitor {
    public:
        Filter(std::string_view key, WordVisitor& visitor) : key_(key), visitor_(visitor) {}
        WalkCommand OnWord(const char* word, int number) override {
            if (std::string_view(word).find(key_) == std::string_view::npos)
                return WalkCommand::Next;
            return visitor_.OnWord(word, number);
        }

    private:
        std::string_view key_;
        WordVisitor& visitor_;
    };
    std::lock_guard<std::mutex> guard(lock_);
    const int index = IndexFor(language);
    // A scan of a whole list not yet read checks it in the same pass, keeping no starts.
    const WordList& unchecked = readers_->unchecked[index];
    if (unchecked.isOpen() && first == 1 && count >= unchecked.count()) {
        if (WordCache::ScanContaining(unchecked, key, visitor)) return unchecked.count();
        error_ = DamagedList(folder_ + "/" + dictdata::kWordListFile[index]);
        return 0;
    }
    if (Cached(index)) return readers_->caches[index].WordsContaining(first, count, key, visitor);
    Filter filter(key, visitor);
    return readers_->words[index].WordsFrom(first, count, filter);
}

std::vector<std::string> Dictionary::Words(int first, int count, int language) {
    class Collector : public WordVisitor {
    public:
        explicit Collector(std::vector<std::string>& words) : words_(words) {}
        WalkCommand OnWord(const char* word, int) override {
            words_.emplace_back(word);
            return WalkCommand::Next;
        }

    private:
        std::vector<std::string>& words_;
    };
    std::vector<std::string> words;
    words.reserve(static_cast<size_t>(std::clamp(count, 0, kMaxReservedWords)));
    Collector collector(words);
    Words(first, count, language, collector);
    return words;
}

TranslationRecord Dictionary::Translation(int entry, int source, int target,
                                          TranslationTexts texts) {
    const bool firstOnly = texts == TranslationTexts::FirstOnly;
    TranslationRecord record = EmptyRecord();
    if (entry == 0) return record;

    std::vector<int> stored;   // the labels as stored, in their order
    std::vector<int> numbers;  // the translations' word numbers, in display order
    std::vector<std::string> found;
    {
        std::lock_guard<std::mutex> guard(lock_);
        PackedTable& table = readers_->tables[IndexFor(source)];
        // Columns by number rather than by stepping along the row: an entry outside the
        // table then reads nothing instead of continuing the row read before.
        for (int v = table.Cell(dictdata::kLabelColumn, entry); v != -1 && v != 0;
             v = table.NextValue()) {
            if (stored.size() == kMaxStoredLabels) break;  // only a damaged row is that long
            // A label out of range shows as 0.
            stored.push_back(dictdata::LabelOf(static_cast<uint32_t>(v)));
        }
        for (int w = table.Cell(dictdata::kTranslationColumn, entry); w != -1 && w != 0;
             w = table.NextValue()) {
            numbers.push_back(w);
            if (firstOnly || numbers.size() == TranslationRecord::kMaxTranslations) break;
        }
        // In ascending order each word continues the walk that found the one before.
        std::vector<size_t> order(numbers.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(),
                  [&numbers](size_t a, size_t b) { return numbers[a] < numbers[b]; });
        found.resize(numbers.size());
        for (size_t i : order)
            found[i] = WordUnlocked(numbers[i], target);
    }
    // Past the record's room the translations and their labels are dropped together.
    const int labels =
        static_cast<int>(std::min<size_t>(stored.size(), TranslationRecord::kMaxTranslations));
    for (int i = 0; i < labels; ++i)
        record.labels[i] = stored[dictdata::StoredLabelIndex(size_t(i), stored.size())];
    record.count = labels;

    size_t used = 0;
    size_t kept = 0;
    for (const std::string& text : found) {
        if (used + text.size() + 1 > TranslationRecord::kTextBytes) break;
        std::memcpy(record.texts + used, text.c_str(), text.size() + 1);
        used += text.size() + 1;
        ++kept;
    }
    // Texts that did not fit are dropped with their labels.
    if (kept < found.size() && !firstOnly) record.count = std::min<int>(labels, int(kept));
    return record;
}

int Dictionary::FindEntry(std::string& text, int language, EntryMatch match) {
    std::lock_guard<std::mutex> guard(lock_);
    std::string key = text.substr(0, kMaxKeyLength);
    for (char& c : key)
        c = static_cast<char>(ToUpperChar(static_cast<unsigned char>(c), language));
    text = key;
    // The first lookup says the dictionary is in use: both lists, since its translations are
    // words of the other language.
    if (caching_ == WordCaching::Lazy && !cachingStarted_) StartWordCaches();

    // The word files hold every word in its folded capitals.
    std::memset(readers_->search.key, 0, sizeof readers_->search.key);
    std::memcpy(readers_->search.key, key.data(), key.size());
    FoldKey(language, readers_->search.key, sizeof readers_->search.key);
    WordTrie& words = readers_->words[IndexFor(language)];
    // A damaged file's subtree counts can number a word past the end of its list; such a
    // number names no entry, so it is not handed on.
    const int count = IndexFor(language) == 0 ? wordCount1 : wordCount2;
    if (match == EntryMatch::Exact) {
        if (readers_->search.key[0] == '\0') return 0;
        const int found = words.IndexOf(readers_->search.key, WordTrie::Counting::On);
        return found <= count ? found : 0;
    }

    readers_->search.language = language;
    readers_->search.result = -1;
    NearestWordVisitor visitor(readers_->search);
    if (Cached(IndexFor(language)))
        readers_->caches[IndexFor(language)].VisitByDepth(visitor);
    else
        words.Visit(visitor, WalkCommand::StartOver);
    if (readers_->search.result == -1) return entryCount;
    return readers_->search.result <= count ? readers_->search.result : count;
}

std::vector<int> Dictionary::BaseForms(const std::string& word, int language) {
    std::lock_guard<std::mutex> guard(lock_);
    // Stored the way FindEntry compares: its first 63 characters in folded capitals.
    const std::string form = FoldedCapitals(word.substr(0, kMaxKeyLength), language);
    const int index = IndexFor(language);
    if (form.empty()) return {};
    const int count = index == 0 ? wordCount1 : wordCount2;
    auto wordOf = [this, language](int entry) { return WordUnlocked(entry, language); };
    // A headword is filed only where a reader more likely means another headword (saw, πόδια).
    std::vector<int> entries = readers_->baseForms.Entries(form, index, count, wordOf);
    if (!entries.empty()) return entries;
    const bool headword =
        readers_->words[index].IndexOf(form.c_str(), WordTrie::Counting::Off) != 0;
    // Typed with the accents by which a headword is another headword's form (άλλα, of άλλος,
    // where the headword is αλλά), the word is that form. Without accents it names none, and
    // the headword is not numbered.
    const std::string spelling =
        headword ? UpperCase(word.substr(0, kMaxKeyLength), language) : form;
    if (spelling != form) {
        const int entry = readers_->words[index].IndexOf(form.c_str(), WordTrie::Counting::On);
        const int base =
            entry > 0 && entry <= count ? readers_->spellings.FormOf(entry, index, spelling) : 0;
        if (base > 0 && base <= count && base != entry) return {base, entry};
    }
    // Dog's, they're: the clitic's host, itself a headword or a form of one.
    const std::string host(CliticHost(form, language));
    if (headword || host.empty()) return entries;
    const int entry = readers_->words[index].IndexOf(host.c_str(), WordTrie::Counting::On);
    if (entry > 0) return entry <= count ? std::vector<int>{entry} : std::vector<int>{};
    return readers_->baseForms.Entries(host, index, count, wordOf);
}

std::vector<int> Dictionary::SpellingSenses(int entry, int language, const std::string& typed) {
    std::lock_guard<std::mutex> guard(lock_);
    // Compared as FindEntry compares the key: its first 63 characters.
    const std::string spelling = UpperCase(typed.substr(0, kMaxKeyLength), language);
    // Without an accent the text names no spelling of its own.
    if (spelling == FoldedCapitals(spelling, language)) return {};
    return readers_->spellings.Senses(entry, IndexFor(language), spelling);
}

std::string Dictionary::Pronunciation(int entry, int language) {
    std::lock_guard<std::mutex> guard(lock_);
    return std::string(readers_->pronunciations.Pronunciation(entry, IndexFor(language)));
}

}  // namespace mondaro
