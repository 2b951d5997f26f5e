#include "FreedictSource.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "DictdReader.h"
#include "FreedictEntryParser.h"
#include "IpaText.h"
#include "Language.h"
#include "SourceText.h"
#include "Utf8.h"

namespace mondaro {

namespace {

// The form in which the index lists a headword: lower case, letters, digits and single spaces.
std::u32string IndexKey(std::string_view utf8) {
    std::u32string key;
    size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = NextCodePoint(utf8, pos);
        if (c == ' ' || c == '\t') {
            if (!key.empty() && key.back() != U' ') key += U' ';
        } else if ((c >= '0' && c <= '9') || IsLatinLetter(c) || IsGreekLetter(c)) {
            key += ToLowerLetter(c);
        }
    }
    while (!key.empty() && key.back() == U' ')
        key.pop_back();
    return key;
}

// The index gives a headword in its search form ("animals foodbag", "άαλεν"); the article's first
// line has it as written ("animal's foodbag", "Άαλεν"), possibly with several forms ("autumn,
// fall") that the index lists one by one. Each index line takes the first written form that
// matches it and that an earlier line for the same article has not taken yet.
class HeadwordChooser {
public:
    std::string Choose(const DictdEntry& article, const std::vector<std::string>& forms) {
        const std::u32string key = IndexKey(article.headword);
        std::set<size_t>& taken = taken_[article.offset];
        for (size_t i = 0; i < forms.size(); ++i) {
            if (!taken.contains(i) && IndexKey(forms[i]) == key) {
                taken.insert(i);
                return forms[i];
            }
        }
        for (size_t i = 0; i < forms.size(); ++i) {
            if (IndexKey(forms[i]) == key) return forms[i];
        }
        // A single written form that the index spells differently still beats the search form.
        return forms.size() == 1 ? forms.front() : article.headword;
    }

private:
    std::map<uint64_t, std::set<size_t>> taken_;
};

// English words of the closed classes (articles, prepositions, conjunctions, pronouns, the
// negation), in the small letters the articles write them in. Alone they never translate a noun,
// an adjective or a verb: where an article of one gives such a word, the source has split a
// phrase at its spaces ("head, pointed, with" for "with a pointed head"). Particles that also
// serve as nouns ("out", "over") are not among them.
constexpr std::array<std::string_view, 33> kFunctionWords = {
    "a",    "about", "an",    "and",  "at",    "but", "by",   "for",   "from", "he",   "in",
    "into", "it",    "its",   "nor",  "not",   "of",  "on",   "onto",  "or",   "she",  "than",
    "that", "the",   "these", "this", "those", "to",  "upon", "which", "who",  "whom", "with",
};
constexpr std::array<int, 3> kOpenClassLabels = {0, 2, 6};  // A, N, V

bool IsPhraseFragment(std::string_view text, int label, int targetLanguage) {
    auto contains = [](const auto& list, const auto& value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    return targetLanguage == kEnglish && contains(kOpenClassLabels, label) &&
           contains(kFunctionWords, text);
}

void AddTranslations(const ParsedEntry& parsed, int targetLanguage, SourceEntry& entry,
                     FreedictStats& stats) {
    std::set<std::string> seen;
    for (const ParsedTranslation& translation : parsed.translations) {
        if (IsPhraseFragment(translation.text, translation.label, targetLanguage)) {
            ++stats.translationFragment;
            continue;
        }
        std::string bytes;
        switch (PrepareSourceText(translation.text, targetLanguage, bytes)) {
            case TextVerdict::WrongScript:
                ++stats.translationWrongScript;
                continue;
            case TextVerdict::NotEncodable:
                ++stats.translationNotEncodable;
                continue;
            case TextVerdict::Kept:
                break;
        }
        if (!seen.insert(bytes).second) {
            ++stats.translationDuplicate;
            continue;
        }
        entry.translations.push_back({std::move(bytes), translation.label});
    }
}

}  // namespace

bool ReadFreedict(const std::string& indexPath, const std::string& dictPath, int sourceLanguage,
                  std::vector<SourceEntry>& entries, std::string& error, FreedictStats* stats) {
    if (sourceLanguage != kEnglish && sourceLanguage != kGreek) {
        error = "source language must be 1 (English) or 17 (Greek), not " +
                std::to_string(sourceLanguage);
        return false;
    }
    DictdReader reader;
    if (!reader.Open(indexPath, dictPath, error)) return false;
    const int targetLanguage = sourceLanguage == kEnglish ? kGreek : kEnglish;
    FreedictStats counts;
    counts.skippedIndexLines = reader.SkippedLineCount();
    HeadwordChooser chooser;
    std::vector<SourceEntry> result;
    for (const DictdEntry& article : reader.Entries()) {
        ++counts.articles;
        const ParsedEntry parsed = FreedictEntryParser::Parse(article.body);
        SourceEntry entry{{}, parsed.label, {}};
        switch (PrepareSourceText(chooser.Choose(article, parsed.headwordForms), sourceLanguage,
                                  entry.headword)) {
            case TextVerdict::WrongScript:
                ++counts.headwordWrongScript;
                continue;
            case TextVerdict::NotEncodable:
                ++counts.headwordNotEncodable;
                continue;
            case TextVerdict::Kept:
                break;
        }
        if (IsIpaText(parsed.pronunciation)) {
            entry.pronunciation = parsed.pronunciation;
            ++counts.pronunciations;
        } else if (!parsed.pronunciation.empty()) {
            ++counts.pronunciationNotIpa;
        }
        AddTranslations(parsed, targetLanguage, entry, counts);
        if (entry.translations.empty()) {
            ++counts.noTranslationLeft;
            continue;
        }
        counts.translationsKept += entry.translations.size();
        result.push_back(std::move(entry));
    }
    entries = std::move(result);
    if (stats != nullptr) *stats = counts;
    return true;
}

}  // namespace mondaro
