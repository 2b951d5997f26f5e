#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mondaro {

// The words of one language in their stored form, each with the labels of its row's
// translations (its parts of speech, as far as the sources tell).
using LabelledWords = std::map<std::string, std::set<int>>;

// Forms that are no word of their language, each with the words it may be an inflected form
// of, best first; all in stored form.
using BaseFormList = std::map<std::string, std::vector<std::string>>;

// English: the exception lists (the text of each list, "form base base ..." per line, the
// most telling list first) and the regular suffix rules of inflection by part of speech.
BaseFormList EnglishBaseForms(const LabelledWords& words,
                              const std::vector<std::string>& exceptionLists);

class GreekStemmer;

// A Greek text written in UTF-8 in stored form (capitals of code page 1253 without accents);
// empty when it has no such form.
std::string StoredGreek(std::string_view utf8);

// Greek: each word filed under its stem. A word's forms are made by the endings of its class
// (its ending: -ος, -η, -ω, -ομαι ...) and kept where the stemmer gives them the word's stem;
// a form's words are those of its stem, the ones whose class made it first, those whose part
// of speech fits the ending next. Then the articles, personal pronouns, the contractions of σε
// with the article and the forms of είμαι, from the grammar.
BaseFormList GreekBaseForms(const LabelledWords& words, GreekStemmer& stemmer);

}  // namespace mondaro
