#pragma once

#include <functional>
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
// most telling list first), the regular suffix rules of inflection by part of speech, adverbs in
// -ly of adjectives, two-word headwords written as one, and from the grammar the contracted
// negation of the auxiliaries, the clitics split from their host, the possessive and reflexive
// pronouns; apostrophes either typewriter or typographic. (A clitic on its host, dog's, is the
// dictionary's own rule: CliticRules.h.)
// The label of each word's first translation: its main part of speech.
using MainLabels = std::map<std::string, int>;

// The forms that the exception lists give but that are headwords themselves (saw, found) go to
// `headwordForms` with their bases, when it is given; so do the verb forms and plurals that are
// headwords (wanted, tables), where the rule that made them is that of the base's main part of
// speech in `mainLabels`. Made by a side reading they are mostly words of their own (news of
// new, armed of arm, the noun), and so are comparatives and adverbs (stranger, latter, frankly).
BaseFormList EnglishBaseForms(const LabelledWords& words,
                              const std::vector<std::string>& exceptionLists,
                              BaseFormList* headwordForms = nullptr,
                              const MainLabels& mainLabels = {});

class GreekStemmer;

// A Greek text written in UTF-8 in stored form (capitals of code page 1253 without accents);
// empty when it has no such form.
std::string StoredGreek(std::string_view utf8);

// Greek: a word's forms are made by the endings of its class (its ending: -ος, -η, -ω, -ομαι ...)
// and, for a verb, by the past, aorist and passive stems of GreekVerbForms.h. Each word is filed
// under its stem by the stemmer; a form's words are the ones that made it, then the other words of
// their stems, those whose part of speech fits the ending first within each group. Then the
// articles, personal pronouns, the contractions of σε with the article, the elided forms and the
// forms of είμαι, from the grammar, and the learned spelling χθ, φθ of a χτ, φτ.
// `spelled`, the stored forms of a spelling dictionary, keeps only the made forms it lists, and
// its forms that no rule makes are filed under the headwords of their stem. Last, each word and
// form with a diaeresis is filed as typed without it too.
// (Empty `spelled`: every made form is kept.) The headwords that the spelling dictionary lists
// and that a headword's class makes as its form, its part of speech fitting (πόδια, of πόδι),
// go to `headwordForms` with their bases, when it is given.
// Where the endings of two words make the same form alike (κόρες of κόρη and κόρα), `wordRank`,
// how often each word is used (its rank in a frequency table, 0 for none), puts the more used
// one first.
BaseFormList GreekBaseForms(const LabelledWords& words, GreekStemmer& stemmer,
                            const std::set<std::string>& spelled = {},
                            BaseFormList* headwordForms = nullptr,
                            const std::function<int(const std::string&)>& wordRank = {});

}  // namespace mondaro
