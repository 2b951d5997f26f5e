#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "SourceTextOutput.h"

namespace mondaro {

class Dictionary;

// Puts a space before each of the marks ! , . : ; ? and turns each CR LF into " CR LF ", so that
// marks and line breaks become words of their own. Stops early when `stop` becomes 1.
std::string PrepareSourceText(std::string text, const std::atomic<int32_t>& stop);

// The words of a prepared text, split at single spaces or tabs after dropping leading spaces and
// tabs. An empty text, or one that ends in two or more blanks, yields an empty last word.
std::vector<std::string> SourceTextTokens(std::string text, const std::atomic<int32_t>& stop);

// Whether a Greek word in stored form is one of the article's forms that begin with τ (το, της,
// τον, τις ...), which are also the weak pronouns or join σε (στον, στις); ο, η, οι are neither.
bool IsArticleForm(std::string_view storedWord);

// Whether a Greek word, in stored form, that is a form of the article is read as the article
// where the next word's first label is `nextLabel` (-1 for none): before a noun, an adjective or
// a numeral ("του ρεύματος", "τον επόμενο μήνα"); before a verb, a mark or at the end, the forms
// that are also weak pronouns are those ("της ήρθαν": her, "τον είδα": him).
bool ReadsAsArticle(std::string_view storedWord, int nextLabel);

// Of a Greek word's translations into English, the place of the possessive (my, your, his,
// her, its, our, their) where the previous word's first label is `previousLabel`: after a noun a
// weak pronoun is the possessive ("ο πατέρας μου": my, where μου alone is first "me"). -1 where
// the previous word is no noun or none of the translations is a possessive.
int PossessivePlace(const std::vector<std::string>& translations, int previousLabel);

// Translates free text word by word, the longest headword of up to five words first, each match
// by its first translation (the part after its first ": " if it has one) in the target
// language; a word typed with the accents of one of the spellings that its headword stands for
// takes the first translation that spelling gave (ή: or, where η is the), even where the word is
// more often another headword's form; a form of the Greek article before a noun takes the
// article's translation (see ReadsAsArticle), and a weak pronoun after a noun its possessive
// (see PossessivePlace); a word that is no headword takes its best base form's
// first translation, and one without a base form is copied in the source language. Every item is
// followed by one space. `onIntermediate` receives the output so far after every 16th word; the
// return value is the output when the loop ended.
SourceTextOutput TranslateSourceText(
    const std::string& text, Dictionary& dictionary, int source, int target,
    const std::atomic<int32_t>& stop,
    const std::function<void(const SourceTextOutput&)>& onIntermediate);

}  // namespace mondaro
