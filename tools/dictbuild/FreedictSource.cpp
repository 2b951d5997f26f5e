#include "FreedictSource.h"

#include <map>
#include <set>

#include "DictdReader.h"
#include "FreedictEntryParser.h"
#include "Language.h"
#include "SourceText.h"
#include "Utf8.h"

namespace mondaro {

namespace {

char32_t ToLower(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if ((c >= 0x0391 && c <= 0x03AB && c != 0x03A2)) return c + 0x20;
    switch (c) {
        case 0x0386:
            return 0x03AC;
        case 0x0388:
            return 0x03AD;
        case 0x0389:
            return 0x03AE;
        case 0x038A:
            return 0x03AF;
        case 0x038C:
            return 0x03CC;
        case 0x038E:
            return 0x03CD;
        case 0x038F:
            return 0x03CE;
        default:
            return c;
    }
}

// The form in which the index lists a headword: lower case, letters, digits and single spaces.
std::u32string IndexKey(std::string_view utf8) {
    std::u32string key;
    size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = NextCodePoint(utf8, pos);
        if (c == ' ' || c == '\t') {
            if (!key.empty() && key.back() != U' ') key += U' ';
        } else if ((c >= '0' && c <= '9') || IsLatinLetter(c) || IsGreekLetter(c)) {
            key += ToLower(c);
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

void AddTranslations(const ParsedEntry& parsed, int targetLanguage, SourceEntry& entry,
                     FreedictStats& stats) {
    std::set<std::string> seen;
    for (const ParsedTranslation& translation : parsed.translations) {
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
