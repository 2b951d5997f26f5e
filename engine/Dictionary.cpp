#include "Dictionary.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "CharacterRules.h"
#include "CliticRules.h"
#include "NearestWordVisitor.h"
#include "PosLabels.h"
#include "TrieFormat.h"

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

Dictionary TheDictionary;

Dictionary::~Dictionary() {
    Close();
}

void Dictionary::Close() {
    for (int i = 0; i < 2; ++i) {
        words_[i].Close();
        tables_[i].Close();
        caches_[i] = WordCache{};
        unchecked_[i].Close();
        cached_[i] = false;
    }
    baseForms_.Close();
    pronunciations_.Close();
    spellings_.Close();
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
    const bool lists = set != DataSet::Lookups;
    auto inFolder = [&folder](const char* name) { return folder + "/" + name; };
    for (int i = 0; i < 2 && lookups; ++i) {
        if (!words_[i].Open(inFolder(dictdata::kWordFile[i]),
                            inFolder(dictdata::kCompanionFile[i]))) {
            error_ = words_[i].error();
            break;
        }
    }
    for (int i = 0; i < 2 && lookups && error_.empty(); ++i) {
        if (!tables_[i].Open(inFolder(dictdata::kTableFile[i]))) error_ = tables_[i].error();
        // The reader needs the label and translation columns.
        else if (tables_[i].ColumnCount() < dictdata::kColumnCount)
            error_ = inFolder(dictdata::kTableFile[i]) + ": fewer than three columns";
    }
    if (lookups && error_.empty() && !baseForms_.Open(inFolder(dictdata::kBaseFormFile)))
        error_ = baseForms_.error();
    if (lookups && error_.empty() && !pronunciations_.Open(inFolder(dictdata::kPronunciationFile)))
        error_ = pronunciations_.error();
    if (lookups && error_.empty() && !spellings_.Open(inFolder(dictdata::kSpellingFile)))
        error_ = spellings_.error();
    for (int i = 0; i < 2 && lists && error_.empty(); ++i) {
        WordList list;
        if (!list.Open(inFolder(dictdata::kWordListFile[i])))
            error_ = list.error();
        else if (!lookups)
            unchecked_[i] = std::move(list);
        // An empty list has nothing to check; its language has no words to read either way.
        else if (list.count() > 0 && !caches_[i].Build(std::move(list)))
            error_ = DamagedList(inFolder(dictdata::kWordListFile[i]));
    }
    // Entry n of a direction is word n of its source language, row n of its table and word n of
    // its stored list.
    int counts[2] = {unchecked_[0].count(), unchecked_[1].count()};
    for (int i = 0; i < 2 && lookups && error_.empty(); ++i) {
        counts[i] = words_[i].WordCount();
        const std::string wordFile = inFolder(dictdata::kWordFile[i]);
        const auto mismatch = [&](const char* other, int theirs, const char* what) {
            return wordFile + " holds " + std::to_string(counts[i]) + " words but " +
                   inFolder(other) + " has " + std::to_string(theirs) + " " + what;
        };
        if (!words_[i].countIsComplete())
            error_ = wordFile + ": damaged (its word tree cannot be read to the end)";
        else if (counts[i] != tables_[i].RowCount())
            error_ = mismatch(dictdata::kTableFile[i], tables_[i].RowCount(), "rows");
        else if (uint32_t(counts[i]) != pronunciations_.Count(i))
            error_ = mismatch(dictdata::kPronunciationFile, int(pronunciations_.Count(i)),
                              "pronunciations for them");
        else if (lists && counts[i] != caches_[i].count())
            error_ = mismatch(dictdata::kWordListFile[i], caches_[i].count(), "words");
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
    if (unchecked_[index].isOpen()) {
        const std::string path = folder_ + "/" + dictdata::kWordListFile[index];
        const bool empty = unchecked_[index].count() == 0;
        if (!caches_[index].Build(std::move(unchecked_[index])) && !empty) {
            cached_[index] = false;
            error_ = DamagedList(path);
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
        cached_[i] = caches_[i].count() > 0;
}

bool Dictionary::WaitForWordCaches() {
    std::lock_guard<std::mutex> guard(lock_);
    return cached_[0] && cached_[1];
}

size_t Dictionary::wordCacheBytes() {
    std::lock_guard<std::mutex> guard(lock_);
    return (cached_[0] ? caches_[0].bytes() : 0) + (cached_[1] ? caches_[1].bytes() : 0);
}

std::string Dictionary::WordUnlocked(int number, int language) {
    const int index = IndexFor(language);
    if (Cached(index)) {
        if (number < 1 || number > caches_[index].count()) return kNoWord;
        return caches_[index].Word(number);
    }
    char buffer[trie::kWordBufferSize + 1];
    if (number == 0 || !words_[index].WordAt(number, buffer)) return kNoWord;
    return std::string(buffer);
}

std::string Dictionary::Word(int number, int language) {
    std::lock_guard<std::mutex> guard(lock_);
    return WordUnlocked(number, language);
}

int Dictionary::Words(int first, int count, int language, WordVisitor& visitor) {
    std::lock_guard<std::mutex> guard(lock_);
    const int index = IndexFor(language);
    if (Cached(index)) return caches_[index].WordsFrom(first, count, visitor);
    return words_[index].WordsFrom(first, count, visitor);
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
    if (Cached(index)) return caches_[index].WordsContaining(first, count, key, visitor);
    Filter filter(key, visitor);
    return words_[index].WordsFrom(first, count, filter);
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
        PackedTable& table = tables_[IndexFor(source)];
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
    std::memset(search_.key, 0, sizeof search_.key);
    std::memcpy(search_.key, key.data(), key.size());
    FoldKey(language, search_.key, sizeof search_.key);
    WordTrie& words = words_[IndexFor(language)];
    // A damaged file's subtree counts can number a word past the end of its list; such a
    // number names no entry, so it is not handed on.
    const int count = IndexFor(language) == 0 ? wordCount1 : wordCount2;
    if (match == EntryMatch::Exact) {
        if (search_.key[0] == '\0') return 0;
        const int found = words.IndexOf(search_.key, WordTrie::Counting::On);
        return found <= count ? found : 0;
    }

    search_.language = language;
    search_.result = -1;
    NearestWordVisitor visitor(search_);
    if (Cached(IndexFor(language)))
        caches_[IndexFor(language)].VisitByDepth(visitor);
    else
        words.Visit(visitor, WalkCommand::StartOver);
    if (search_.result == -1) return entryCount;
    return search_.result <= count ? search_.result : count;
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
    std::vector<int> entries = baseForms_.Entries(form, index, count, wordOf);
    const bool headword = words_[index].IndexOf(form.c_str(), WordTrie::Counting::Off) != 0;
    // Dog's, they're: the clitic's host, itself a headword or a form of one.
    const std::string host(CliticHost(form, language));
    if (!entries.empty() || headword || host.empty()) return entries;
    const int entry = words_[index].IndexOf(host.c_str(), WordTrie::Counting::On);
    if (entry > 0) return entry <= count ? std::vector<int>{entry} : std::vector<int>{};
    return baseForms_.Entries(host, index, count, wordOf);
}

std::vector<int> Dictionary::SpellingSenses(int entry, int language, const std::string& typed) {
    std::lock_guard<std::mutex> guard(lock_);
    // Compared as FindEntry compares the key: its first 63 characters.
    const std::string spelling = UpperCase(typed.substr(0, kMaxKeyLength), language);
    // Without an accent the text names no spelling of its own.
    if (spelling == FoldedCapitals(spelling, language)) return {};
    return spellings_.Senses(entry, IndexFor(language), spelling);
}

std::string Dictionary::Pronunciation(int entry, int language) {
    std::lock_guard<std::mutex> guard(lock_);
    return std::string(pronunciations_.Pronunciation(entry, IndexFor(language)));
}

}  // namespace mondaro
