#include "ContentCheck.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "Language.h"

namespace mondaro {

namespace {

// Stored forms that the source's faults made: accents read in the wrong code page and mended to
// look-alike letters, a glued neighbour article (the Greek is in code page 1253).
constexpr std::string_view kFaultyWords[] = {
    "ATTACHI",
    "CLICHI",
    "FIANCI",
    "PATI",
    "CAOQUE",
    "COUP D'ITAT",
    "MATINIE",
    "MKLIE",
    "TOUPI",
    "TRANSPORT CAFI",
    "\xCA\xC1\xCD\xD9 \xD6\xC1\xD3\xC1\xD1\xC9\xC5\xD3 YIAOGAMBLE ON",  // ΚΑΝΩ ΦΑΣΑΡΙΕΣ ...
};

// Both sides are in stored form, the Greek as code page 1253 bytes, because they are compared byte
// for byte with the compiled words.
struct JunkPair {
    std::string_view english;
    std::string_view greek;
};

// Translations that split phrases gave to common words.
constexpr JunkPair kJunkPairs[] = {
    {"THE", "\xD0\xC1\xD1\xC1\xCC\xC5\xD3\xCF\xD3"},       // ΠΑΡΑΜΕΣΟΣ
    {"OF", "\xC1\xCA\xD5\xD1\xD9\xD3\xC9\xC1"},            // ΑΚΥΡΩΣΙΑ
    {"WITH", "\xCF\xDE\xD5\xCA\xC5\xD6\xC1\xCB\xCF\xD3"},  // ΟΞΥΚΕΦΑΛΟΣ
    {"WITH", "\xD3\xD5\xCD\xC4\xC5\xC9\xD0\xCD\xD9"},      // ΣΥΝΔΕΙΠΝΩ
    {"ON", "\xC1\xCA\xD1\xCF\xD3\xD4\xC1\xD3\xC9\xC1"},    // ΑΚΡΟΣΤΑΣΙΑ
    {"INTO", "\xC5\xC9\xD3\xD1\xC5\xD9"},                  // ΕΙΣΡΕΩ
    {"WET", "\xC5\xCD\xCF\xD3"},  // ΕΝΟΣ, the tail of ΒΡΕΓΜΕΝΟΣ
};

bool IsGreekByte(unsigned char c);

// Small letters of code page 1253 (the stored forms are capitals) and the micro sign.
bool HasSmallGreek(const std::string& word) {
    return std::any_of(word.begin(), word.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c == 0xB5 || c == 0xC0 || c >= 0xDC;
    });
}

// An apostrophe after more letters than an elided word has, before another letter: an accent
// typed as an apostrophe (ΠΑΡΙΣΤΑ'ΝΩ).
bool HasAccentApostrophe(const std::string& word) {
    size_t letters = 0;
    for (size_t i = 0; i < word.size(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (c == '\'' && letters > 3 && i + 1 < word.size() &&
            IsGreekByte(static_cast<unsigned char>(word[i + 1])))
            return true;
        letters = IsGreekByte(c) ? letters + 1 : 0;
    }
    return false;
}

// A stray letter before an English word: no English word begins so (TPERISH).
bool HasStrayT(const std::string& word) {
    return word.find(' ') > 3 && word.size() > 3 && word[0] == 'T' &&
           std::string_view("BCDFGKMNPQV").find(word[1]) != std::string_view::npos;
}

bool IsAsciiLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Greek letters of code page 1253 (capitals, the stored accents, small letters).
bool IsGreekByte(unsigned char c) {
    // 0xA2 is the accented capital alpha, which lies apart from the other letters. Within 0xB8 to
    // 0xFE, 0xBB is a closing quotation mark, 0xBD is the one-half sign and 0xD2 has no character,
    // so these three are left out.
    return c == 0xA2 || (c >= 0xB8 && c <= 0xFE && c != 0xBB && c != 0xBD && c != 0xD2);
}

// Whether one run of letters of a stored Greek word holds letters of both scripts.
bool MixesScripts(const std::string& word) {
    bool latin = false;
    bool greek = false;
    for (char ch : word) {
        const auto c = static_cast<unsigned char>(ch);
        latin = latin || IsAsciiLetter(c);
        greek = greek || IsGreekByte(c);
        if (latin && greek) return true;
        // Any other byte ends the run and forgets the scripts seen so far. A Greek word, a space
        // and then IP therefore passes, while a Greek letter directly followed by P is reported as
        // mixed.
        if (!IsAsciiLetter(c) && !IsGreekByte(c)) latin = greek = false;
    }
    return false;
}

// The characters of a stored form besides its letters: the two apostrophes of elisions and
// contractions, and the space and hyphen of compounds.
bool IsFormMark(unsigned char c) {
    return c == '\'' || c == 0x92 || c == ' ' || c == '-';
}

// Digits and the accented letters of code page 1252 fail here, since English accepts ASCII letters
// and the form marks alone. An empty form passes.
bool InScriptOf(const std::string& form, int code) {
    return std::all_of(form.begin(), form.end(), [code](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return IsFormMark(c) || (code == kGreek ? IsGreekByte(c) : IsAsciiLetter(c));
    });
}

// Null when the word is not a headword. The pointer leads into the compiler's own rows and holds
// as long as those are unchanged.
const std::vector<DictionaryCompiler::Translation>* RowOf(
    const DictionaryCompiler::Language& language, std::string_view word) {
    auto at = std::find(language.words.begin(), language.words.end(), word);
    if (at == language.words.end()) return nullptr;
    return &language.rows[static_cast<size_t>(at - language.words.begin())];
}

}  // namespace

bool ContentCheck::Check(const DictionaryCompiler& compiler, const BaseFormIndex& baseForms) {
    failures_.clear();
    CheckLanguage(compiler, 0);
    CheckLanguage(compiler, 1);
    CheckBaseForms(compiler.language(0), baseForms.forms(0), baseForms.offeredHeadwords(0));
    CheckBaseForms(compiler.language(1), baseForms.forms(1), baseForms.offeredHeadwords(1));
    const DictionaryCompiler::Language& english = compiler.language(0);
    const DictionaryCompiler::Language& greek = compiler.language(1);
    for (const JunkPair& pair : kJunkPairs) {
        const auto* row = RowOf(english, pair.english);
        if (row == nullptr) continue;
        for (const DictionaryCompiler::Translation& t : *row) {
            if (greek.words[static_cast<size_t>(t.word - 1)] == pair.greek)
                failures_.push_back(std::string(pair.english) + ": a split phrase's translation");
        }
    }
    return failures_.empty();
}

void ContentCheck::CheckBaseForms(const DictionaryCompiler::Language& language,
                                  const BaseFormIndex::Forms& forms,
                                  const BaseFormIndex::Forms& offered) {
    const std::set<std::string> headwords(language.words.begin(), language.words.end());
    const int count = static_cast<int>(language.words.size());
    const std::string name = "language " + std::to_string(language.code) + " form \"";
    for (const auto& [form, entries] : forms) {
        if (headwords.count(form) != 0) {
            // Filed as the form of another headword, with itself after it.
            const bool filed = entries.size() >= 2 && entries.front() >= 1 &&
                               entries.front() <= count &&
                               language.words[size_t(entries.front() - 1)] != form &&
                               std::any_of(entries.begin(), entries.end(), [&](int entry) {
                                   return entry >= 1 && entry <= count &&
                                          language.words[size_t(entry - 1)] == form;
                               });
            auto bases = offered.find(form);
            if (!filed)
                failures_.push_back(name + form + "\": is a headword");
            else if (bases == offered.end() || std::find(bases->second.begin(), bases->second.end(),
                                                         entries.front()) == bases->second.end())
                failures_.push_back(name + form +
                                    "\": filed under a headword the rules make it no form of");
        }
        if (!InScriptOf(form, language.code))
            failures_.push_back(name + form + "\": not in the script of its language");
        if (entries.empty()) failures_.push_back(name + form + "\": has no headword");
        std::set<int> seen;
        for (int entry : entries) {
            if (entry < 1 || entry > count)
                failures_.push_back(name + form + "\": names no headword of its language");
            else if (!seen.insert(entry).second)
                failures_.push_back(name + form + "\": names a headword twice");
        }
    }
}

void ContentCheck::CheckLanguage(const DictionaryCompiler& compiler, int index) {
    const DictionaryCompiler::Language& language = compiler.language(index);
    const std::string name = "language " + std::to_string(language.code) + " word \"";
    for (const std::string& word : language.words) {
        if (word.starts_with('(')) failures_.push_back(name + word + "\": begins with a note");
        if (!DictionaryCompiler::SentenceBreaks(word).empty())
            failures_.push_back(name + word + "\": two texts glued together");
        if (word.find("; ") != std::string::npos || word.starts_with("ALT="))
            failures_.push_back(name + word + "\": a glued note");
        if (language.code == kGreek && HasSmallGreek(word))
            failures_.push_back(name + word + "\": a small letter or the micro sign");
        if (language.code == kGreek && HasAccentApostrophe(word))
            failures_.push_back(name + word + "\": an accent typed as an apostrophe");
        if (language.code == kEnglish && HasStrayT(word))
            failures_.push_back(name + word + "\": a stray letter before the word");
        if (language.code == kGreek && MixesScripts(word))
            failures_.push_back(name + word + "\": mixes the scripts in one word");
        if (std::find(std::begin(kFaultyWords), std::end(kFaultyWords), word) !=
            std::end(kFaultyWords))
            failures_.push_back(name + word + "\": made by a fault of the source");
    }
    if (language.code != kEnglish) return;
    // The Greek translations of each English entry: no unknown word that is the start of
    // another, and no word in two spellings that differ in υ for ι.
    const DictionaryCompiler::Language& greek = compiler.language(1 - index);
    for (size_t n = 0; n < language.rows.size(); ++n) {
        std::vector<std::string> words;
        for (const DictionaryCompiler::Translation& t : language.rows[n])
            words.push_back(greek.words[static_cast<size_t>(t.word - 1)]);
        std::set<std::string> spellings;
        for (const std::string& word : words) {
            const std::string row = name + language.words[n] + "\" translation \"" + word + "\"";
            if (DictionaryCompiler::IsCutOff(word, words) && !compiler.IsKnownGreekWord(word))
                failures_.push_back(row + ": a piece of another translation");
            std::string key = word;
            std::replace(key.begin(), key.end(), '\xD5', '\xC9');
            if (!spellings.insert(key).second)
                failures_.push_back(row + ": another spelling of a translation before it");
        }
    }
}

}  // namespace mondaro
