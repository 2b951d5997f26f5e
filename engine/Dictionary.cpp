#include "Dictionary.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "CharacterRules.h"
#include "NearestWordVisitor.h"
#include "PosLabels.h"
#include "TrieFormat.h"

namespace mondaro {

namespace {

constexpr int kMaxKeyLength = 63;
constexpr int kStartFromFirstWord = 0x82;
constexpr char kNoWord[] = "<Error>";
constexpr char kNoTranslation[] = "???";

// Column 1 positions the reader on the row; 2 holds the labels + 1, 3 the translations.
constexpr int kLabelColumn = 2;
constexpr int kTranslationColumn = 3;
constexpr size_t kMaxStoredLabels = 1 << 20;

TranslationRecord EmptyRecord() {
    TranslationRecord record = {};
    std::memcpy(record.texts, kNoTranslation, sizeof kNoTranslation);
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
    }
}

bool Dictionary::Open(int language1Code, int language2Code, const std::string& folder) {
    std::lock_guard<std::mutex> guard(lock_);
    Close();
    error_.clear();
    language1 = language1Code;
    language2 = language2Code;
    const std::string wordFiles[2] = {folder + "/l1out", folder + "/l2out"};
    const std::string tableFiles[2] = {folder + "/l1l2data.bin", folder + "/l2l1data.bin"};
    for (int i = 0; i < 2; ++i) {
        if (!words_[i].Open(wordFiles[i] + ".bin", wordFiles[i] + ".tab")) {
            error_ = words_[i].error();
            break;
        }
    }
    for (int i = 0; i < 2 && error_.empty(); ++i) {
        if (!tables_[i].Open(tableFiles[i])) error_ = tables_[i].error();
        // The reader needs the label and translation columns.
        else if (tables_[i].ColumnCount() < kTranslationColumn)
            error_ = tableFiles[i] + ": fewer than three columns";
    }
    // Entry n of a direction is word n of its source language and row n of its table.
    for (int i = 0; i < 2 && error_.empty(); ++i) {
        int count = words_[i].WordCount();
        if (!words_[i].countIsComplete())
            error_ = wordFiles[i] + ".bin: damaged (its word tree cannot be read to the end)";
        else if (count != tables_[i].RowCount())
            error_ = wordFiles[i] + ".bin holds " + std::to_string(count) + " words but " +
                     tableFiles[i] + " has " + std::to_string(tables_[i].RowCount()) + " rows";
    }
    if (!error_.empty()) {
        Close();
        wordCount1 = wordCount2 = entryCount = labelCount = 0;
        return false;
    }
    wordCount1 = words_[0].WordCount();
    wordCount2 = words_[1].WordCount();
    labelCount = mondaro::labelCount;
    entryCount = wordCount1;
    return true;
}

std::string Dictionary::WordUnlocked(int number, int language) {
    char buffer[trie::kWordBufferSize + 1];
    if (number == 0 || !words_[IndexFor(language)].WordAt(number, buffer)) return kNoWord;
    return std::string(buffer);
}

std::string Dictionary::Word(int number, int language) {
    std::lock_guard<std::mutex> guard(lock_);
    return WordUnlocked(number, language);
}

TranslationRecord Dictionary::Translation(int entry, int source, int target, bool firstOnly) {
    TranslationRecord record = EmptyRecord();
    if (entry == 0) return record;

    std::vector<int> stored;  // the labels as stored: the last translation's first
    std::vector<std::string> texts;
    {
        std::lock_guard<std::mutex> guard(lock_);
        PackedTable& table = tables_[IndexFor(source)];
        // Columns by number rather than by stepping along the row: an entry outside the
        // table then reads nothing instead of continuing the row read before.
        for (int v = table.Cell(kLabelColumn, entry); v != -1 && v != 0; v = table.NextValue()) {
            if (stored.size() == kMaxStoredLabels) break;  // only a damaged row is that long
            // Unsigned, so that no stored value can overflow; a label out of range shows as 0.
            stored.push_back(static_cast<int>(static_cast<uint32_t>(v) - 1u));
        }
        for (int w = table.Cell(kTranslationColumn, entry); w != -1 && w != 0;
             w = table.NextValue()) {
            texts.push_back(WordUnlocked(w, target));
            if (firstOnly || texts.size() == TranslationRecord::kMaxTranslations) break;
        }
    }
    // Translation i has the stored label count - 1 - i; past the record's room the
    // translations and their labels are dropped together.
    const int labels =
        static_cast<int>(std::min<size_t>(stored.size(), TranslationRecord::kMaxTranslations));
    for (int i = 0; i < labels; ++i)
        record.labels[i] = stored[stored.size() - 1 - size_t(i)];
    record.count = labels;

    size_t used = 0;
    size_t kept = 0;
    for (const std::string& text : texts) {
        if (used + text.size() + 1 > TranslationRecord::kTextBytes) break;
        std::memcpy(record.texts + used, text.c_str(), text.size() + 1);
        used += text.size() + 1;
        ++kept;
    }
    // Texts that did not fit are dropped with their labels.
    if (kept < texts.size() && !firstOnly) record.count = std::min<int>(labels, int(kept));
    return record;
}

int Dictionary::FindEntry(std::string& text, int language, int exact) {
    std::lock_guard<std::mutex> guard(lock_);
    std::string key = text.substr(0, kMaxKeyLength);
    for (char& c : key)
        c = static_cast<char>(ToUpperChar(static_cast<unsigned char>(c), language));
    text = key;

    // The word files hold every word in its folded capitals.
    std::memset(search_.key, 0, sizeof search_.key);
    std::memcpy(search_.key, key.data(), key.size());
    FoldKey(language, search_.key, sizeof search_.key);
    WordTrie& words = words_[IndexFor(language)];
    if (exact == 1) return search_.key[0] == '\0' ? 0 : words.IndexOf(search_.key, 1);

    search_.language = language;
    search_.result = -1;
    NearestWordVisitor visitor(search_);
    words.Visit(visitor, kStartFromFirstWord);
    return search_.result == -1 ? entryCount : search_.result;
}

}  // namespace mondaro
