#include "SourceTextTranslation.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "Dictionary.h"
#include "DictionaryData.h"
#include "Language.h"
#include "PosLabels.h"
#include "TranslationRecord.h"

namespace mondaro {

namespace {

constexpr int kLongestPhrase = 5;
constexpr int kWordsPerIntermediate = 16;
constexpr std::string_view kMarks = "!,.:;?";
// σε, which Greek joins to the article after it, and the article ο, in code page 1253.
constexpr const char* kGreekPreposition = "\xF3\xE5";
constexpr const char* kGreekArticle = "\xEF";

bool Stopped(const std::atomic<int32_t>& stop) {
    return stop.load() != 0;
}

// Needs first <= last < tokens.size(). Joining with one space makes the lookup independent of how
// many blanks were typed between the words.
std::string Phrase(const std::vector<std::string>& tokens, size_t first, size_t last) {
    std::string phrase = tokens[first];
    for (size_t i = first + 1; i <= last; ++i)
        phrase += " " + tokens[i];
    return phrase;
}

// The shown text of translation `place` of a record; false past its texts.
bool TextAt(const TranslationRecord& record, int place, std::string& shown) {
    if (place < 0 || place >= record.count) return false;
    std::string_view texts(record.texts, sizeof record.texts);
    size_t at = 0;
    for (int i = 0; i < place; ++i) {
        at = texts.find('\0', at);
        if (at == std::string_view::npos) return false;
        ++at;
    }
    const size_t end = texts.find('\0', at);
    if (end == std::string_view::npos) return false;
    shown = dictdata::ShownTranslation(texts.substr(at, end - at));
    return true;
}

// The first of the entry's translations that the typed spelling gave, where the entry stands for
// several spellings and the accents typed name one (ή: or, where η is the); false otherwise.
bool SpellingTranslation(Dictionary& dictionary, int entry, const std::string& typed, int source,
                         int target, std::string& shown) {
    const std::vector<int> senses = dictionary.SpellingSenses(entry, source, typed);
    if (senses.empty()) return false;
    TranslationRecord record = dictionary.Translation(entry, source, target, TranslationTexts::All);
    return TextAt(record, senses.front(), shown);
}

// The first translation of the entry as the output shows it; false when it has none.
bool EntryTranslation(Dictionary& dictionary, int entry, int source, int target,
                      std::string& shown) {
    TranslationRecord record =
        dictionary.Translation(entry, source, target, TranslationTexts::FirstOnly);
    // strnlen keeps the view inside the array even if no terminator is found there.
    std::string_view text(record.texts, strnlen(record.texts, sizeof record.texts));
    if (record.count == 0 || text == dictdata::kNoTranslation) return false;
    shown = dictdata::ShownTranslation(text);
    return true;
}

// The same for a typed phrase, the senses of its spelling first; false when it is no headword.
bool FirstTranslation(Dictionary& dictionary, const std::string& phrase, int source, int target,
                      std::string& shown) {
    std::string key = phrase;
    int entry = dictionary.FindEntry(key, source, EntryMatch::Exact);
    return (entry != 0 && SpellingTranslation(dictionary, entry, phrase, source, target, shown)) ||
           EntryTranslation(dictionary, entry, source, target, shown);
}

// A word that is no headword takes the first translation of its best base form: "was" that of
// "be", "καλή" that of "καλός".
bool BaseFormTranslation(Dictionary& dictionary, const std::string& word, int source, int target,
                         std::string& shown) {
    for (int entry : dictionary.BaseForms(word, source)) {
        if (EntryTranslation(dictionary, entry, source, target, shown)) return true;
    }
    return false;
}

// The label of the entry's first translation; -1 when it has none.
int FirstLabel(Dictionary& dictionary, int entry, int source, int target) {
    if (entry == 0) return -1;
    TranslationRecord record =
        dictionary.Translation(entry, source, target, TranslationTexts::FirstOnly);
    return record.count > 0 ? record.labels[0] : -1;
}

// The article's translation, that of ο; false where the data has no article there.
bool TheArticle(Dictionary& dictionary, int source, int target, std::string& shown) {
    std::string key = kGreekArticle;
    const int article = dictionary.FindEntry(key, source, EntryMatch::Exact);
    return FirstLabel(dictionary, article, source, target) == kLabelArt &&
           EntryTranslation(dictionary, article, source, target, shown);
}

// The stored form of a typed word.
std::string Stored(Dictionary& dictionary, const std::string& word, int source) {
    std::string key = word;
    dictionary.FindEntry(key, source, EntryMatch::Exact);
    return key;
}

// Greek joins the preposition σε to the article after it (στο, στην, στον: σε το, σε την): such
// a word is the preposition's translation and the article's, "TO THE"; its base form alone would
// drop the article.
bool JoinedArticleTranslation(Dictionary& dictionary, const std::string& word, int source,
                              int target, std::string& shown) {
    constexpr std::string_view kSigma = "\xF3\xD3";  // σ, Σ in code page 1253
    if (source != kGreek || word.size() < 3 || kSigma.find(word[0]) == std::string_view::npos ||
        !IsArticleForm(Stored(dictionary, word.substr(1), source)))
        return false;
    std::string key = kGreekPreposition, preposition, the;
    const int entry = dictionary.FindEntry(key, source, EntryMatch::Exact);
    if (FirstLabel(dictionary, entry, source, target) != kLabelPrep ||
        !EntryTranslation(dictionary, entry, source, target, preposition) ||
        !TheArticle(dictionary, source, target, the))
        return false;
    shown = preposition + " " + the;
    return true;
}

// The first label of what a single word reads as: its own entry's, else its best base form's;
// -1 for a word that is neither.
int WordLabel(Dictionary& dictionary, const std::string& word, int source, int target) {
    std::string key = word;
    int entry = dictionary.FindEntry(key, source, EntryMatch::Exact);
    if (entry == 0) {
        const std::vector<int> bases = dictionary.BaseForms(word, source);
        if (!bases.empty()) entry = bases.front();
    }
    return FirstLabel(dictionary, entry, source, target);
}

// A form of the Greek article before a noun: the article's translation.
bool ArticleTranslation(Dictionary& dictionary, const std::string& word, const std::string& next,
                        int source, int target, std::string& shown) {
    if (source != kGreek || next.empty()) return false;
    const std::string stored = Stored(dictionary, word, source);
    // The next word is looked up only after a form of the article.
    return IsArticleForm(stored) &&
           ReadsAsArticle(stored, WordLabel(dictionary, next, source, target)) &&
           TheArticle(dictionary, source, target, shown);
}

// A Greek weak pronoun after a noun: its possessive translation (see PossessivePlace).
bool PossessiveTranslation(Dictionary& dictionary, const std::string& word,
                           const std::string& previous, int source, int target,
                           std::string& shown) {
    if (source != kGreek || target != kEnglish || previous.empty()) return false;
    std::string key = word;
    const int entry = dictionary.FindEntry(key, source, EntryMatch::Exact);
    // Only a pronoun is looked at further (μου, σου, της: me, you, her first).
    if (FirstLabel(dictionary, entry, source, target) != kLabelPron) return false;
    const int previousLabel = WordLabel(dictionary, previous, source, target);
    if (previousLabel != kLabelN) return false;  // the one case PossessivePlace takes
    const TranslationRecord record =
        dictionary.Translation(entry, source, target, TranslationTexts::All);
    std::vector<std::string> texts(size_t(std::max(record.count, 0)));
    for (size_t i = 0; i < texts.size(); ++i)
        TextAt(record, int(i), texts[i]);
    const int place = PossessivePlace(texts, previousLabel);
    return place >= 0 && TextAt(record, place, shown);
}

// One word: typed with the accents of one of its headword's own spellings, what that spelling
// gave, even where the word is more often the form of another headword; else its base form
// first, which a headword only has where a reader more likely means another headword (saw: see);
// then the word itself.
bool WordTranslation(Dictionary& dictionary, const std::string& word, const std::string& previous,
                     const std::string& next, int source, int target, std::string& shown) {
    std::string key = word;
    const int entry = dictionary.FindEntry(key, source, EntryMatch::Exact);
    return ArticleTranslation(dictionary, word, next, source, target, shown) ||
           PossessiveTranslation(dictionary, word, previous, source, target, shown) ||
           (entry != 0 && SpellingTranslation(dictionary, entry, word, source, target, shown)) ||
           (entry == 0 && JoinedArticleTranslation(dictionary, word, source, target, shown)) ||
           BaseFormTranslation(dictionary, word, source, target, shown) ||
           EntryTranslation(dictionary, entry, source, target, shown);
}

}  // namespace

bool IsArticleForm(std::string_view storedWord) {
    // ΤΟ ΤΑ ΤΟΥ ΤΗΣ ΤΩΝ ΤΟΝ ΤΗΝ ΤΗ ΤΟΥΣ ΤΙΣ in code page 1253.
    static constexpr std::string_view kForms[] = {
        "\xD4\xCF",     "\xD4\xC1",     "\xD4\xCF\xD5", "\xD4\xC7\xD3",     "\xD4\xD9\xCD",
        "\xD4\xCF\xCD", "\xD4\xC7\xCD", "\xD4\xC7",     "\xD4\xCF\xD5\xD3", "\xD4\xC9\xD3"};
    return std::find(std::begin(kForms), std::end(kForms), storedWord) != std::end(kForms);
}

bool ReadsAsArticle(std::string_view storedWord, int nextLabel) {
    return (nextLabel == kLabelN || nextLabel == kLabelA || nextLabel == kLabelNum) &&
           IsArticleForm(storedWord);
}

int PossessivePlace(const std::vector<std::string>& translations, int previousLabel) {
    static constexpr std::string_view kPossessives[] = {"MY",  "YOUR", "HIS",  "HER",
                                                        "ITS", "OUR",  "THEIR"};
    if (previousLabel != kLabelN) return -1;
    for (size_t i = 0; i < translations.size(); ++i) {
        if (std::find(std::begin(kPossessives), std::end(kPossessives), translations[i]) !=
            std::end(kPossessives))
            return int(i);
    }
    return -1;
}

std::string PrepareSourceText(std::string text, const std::atomic<int32_t>& stop) {
    for (size_t i = 0; i < text.size() && !Stopped(stop);) {
        if (text[i] == '\n' && i > 0 && text[i - 1] == '\r') {
            text.replace(i - 1, 2, " \r\n ");
            i += 2;  // past the line feed, onto the space after it
        } else if (kMarks.find(text[i]) != std::string_view::npos) {
            text.insert(i, 1, ' ');
            // The mark now stands at i + 1; stepping by one would meet it again and insert spaces
            // without end.
            i += 2;
        } else {
            ++i;
        }
    }
    return text;
}

std::vector<std::string> SourceTextTokens(std::string text, const std::atomic<int32_t>& stop) {
    std::vector<std::string> tokens;
    std::string_view rest = text;
    while (!Stopped(stop)) {
        rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t")));
        // A tab parts words as a space does: text pasted from tables is tab-separated.
        size_t space = rest.find_first_of(" \t");
        if (space == std::string_view::npos) {
            tokens.emplace_back(rest);
            break;
        }
        tokens.emplace_back(rest.substr(0, space));
        rest.remove_prefix(space + 1);
        if (rest.empty()) break;
    }
    return tokens;
}

SourceTextOutput TranslateSourceText(
    const std::string& text, Dictionary& dictionary, int source, int target,
    const std::atomic<int32_t>& stop,
    const std::function<void(const SourceTextOutput&)>& onIntermediate) {
    std::string prepared = Stopped(stop) ? text : PrepareSourceText(text, stop);
    std::vector<std::string> tokens = SourceTextTokens(std::move(prepared), stop);
    SourceTextOutput output;
    size_t h = 0;
    while (h < tokens.size() && !Stopped(stop)) {
        size_t e = std::min(tokens.size() - 1, h + kLongestPhrase - 1);
        std::string shown;
        bool found =
            e > h && FirstTranslation(dictionary, Phrase(tokens, h, e), source, target, shown);
        while (!found && e > h + 1) {
            --e;
            found = FirstTranslation(dictionary, Phrase(tokens, h, e), source, target, shown);
        }
        if (!found) {
            e = h;
            const std::string& previous = h > 0 ? tokens[h - 1] : std::string();
            const std::string& next = h + 1 < tokens.size() ? tokens[h + 1] : std::string();
            found = WordTranslation(dictionary, tokens[h], previous, next, source, target, shown);
        }
        if (found)
            output.Append(shown + ' ', target);
        else
            output.Append(tokens[h] + ' ', source);
        h = e + 1;
        if (h % kWordsPerIntermediate == 0 && onIntermediate) onIntermediate(output);
    }
    return output;
}

}  // namespace mondaro
