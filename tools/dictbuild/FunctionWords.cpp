/*
 * Looks an English word up in a fixed table and returns the part-of-speech label number paired
 * with it, or -1. The table is built at compile time and searched from start to end, so there is
 * nothing to set up and no state between calls. Words are matched exactly as stored, in capitals.
 */
#include "FunctionWords.h"

#include <array>
#include <utility>

namespace mondaro {

namespace {

// Label numbers share one numbering with the open classes, where 0 is the adjective, 2 the noun
// and 6 the verb. A changed value here would silently give words another part of speech.
constexpr int kArticle = 1;
constexpr int kPreposition = 5;
constexpr int kInterjection = 9;
constexpr int kConjunction = 10;
// Taken broadly: besides the personal forms the table puts reflexives (MYSELF), possessives
// standing alone (MINE), WHO and its forms, and indefinites such as NOBODY under this label.
constexpr int kPronoun = 12;
constexpr int kNumeral = 14;

// Words whose usual part of speech is the closed class given; words as often something else
// ("over", "since", "that", "one") are left out.
constexpr std::pair<std::string_view, int> kWords[] = {
    {"A", kArticle},           {"AN", kArticle},          {"THE", kArticle},
    {"OF", kPreposition},      {"WITH", kPreposition},    {"FROM", kPreposition},
    {"TO", kPreposition},      {"BY", kPreposition},      {"FOR", kPreposition},
    {"AT", kPreposition},      {"IN", kPreposition},      {"ON", kPreposition},
    {"INTO", kPreposition},    {"ONTO", kPreposition},    {"UPON", kPreposition},
    {"AMONG", kPreposition},   {"AMONGST", kPreposition}, {"BETWEEN", kPreposition},
    {"WITHOUT", kPreposition}, {"WITHIN", kPreposition},  {"DURING", kPreposition},
    {"TOWARD", kPreposition},  {"TOWARDS", kPreposition}, {"AGAINST", kPreposition},
    {"AND", kConjunction},     {"OR", kConjunction},      {"BUT", kConjunction},
    {"NOR", kConjunction},     {"BECAUSE", kConjunction}, {"ALTHOUGH", kConjunction},
    {"THOUGH", kConjunction},  {"IF", kConjunction},      {"UNLESS", kConjunction},
    {"WHETHER", kConjunction}, {"THAN", kConjunction},    {"I", kPronoun},
    {"YOU", kPronoun},         {"HE", kPronoun},          {"SHE", kPronoun},
    {"IT", kPronoun},          {"WE", kPronoun},          {"THEY", kPronoun},
    {"ME", kPronoun},          {"HIM", kPronoun},         {"HER", kPronoun},
    {"US", kPronoun},          {"THEM", kPronoun},        {"MYSELF", kPronoun},
    {"YOURSELF", kPronoun},    {"HIMSELF", kPronoun},     {"HERSELF", kPronoun},
    {"ITSELF", kPronoun},      {"OURSELVES", kPronoun},   {"THEMSELVES", kPronoun},
    {"WHO", kPronoun},         {"WHOM", kPronoun},        {"WHOSE", kPronoun},
    {"SOMEONE", kPronoun},     {"SOMEBODY", kPronoun},    {"EVERYONE", kPronoun},
    {"EVERYBODY", kPronoun},   {"NOBODY", kPronoun},      {"ANYONE", kPronoun},
    {"ANYBODY", kPronoun},     {"SOMETHING", kPronoun},   {"EVERYTHING", kPronoun},
    {"NOTHING", kPronoun},     {"ANYTHING", kPronoun},    {"MINE", kPronoun},
    {"YOURS", kPronoun},       {"HERS", kPronoun},        {"OURS", kPronoun},
    {"THEIRS", kPronoun},      {"TWO", kNumeral},         {"THREE", kNumeral},
    {"FOUR", kNumeral},        {"FIVE", kNumeral},        {"SIX", kNumeral},
    {"SEVEN", kNumeral},       {"EIGHT", kNumeral},       {"NINE", kNumeral},
    {"TEN", kNumeral},         {"ELEVEN", kNumeral},      {"TWELVE", kNumeral},
    {"TWENTY", kNumeral},      {"HUNDRED", kNumeral},     {"THOUSAND", kNumeral},
    {"MILLION", kNumeral},     {"HELLO", kInterjection},  {"ALAS", kInterjection},
    {"OUCH", kInterjection},   {"HURRAH", kInterjection}, {"HOORAY", kInterjection},
};

}  // namespace

// The caller must pass the stored form, because case is not folded: "THE" gives 1, while "the"
// gives -1. An empty word and a word left out as ambiguous, such as "ONE", give -1 too. The view
// is only compared and not kept, so it need not outlive the call.
int EnglishFunctionWordLabel(std::string_view storedWord) {
    // The first match decides, so a word entered twice with different labels would get the earlier
    // one. The order of the table has no other effect on the result.
    for (const auto& [word, label] : kWords)
        if (word == storedWord) return label;
    // A miss cannot be reported as 0, since that is the adjective's label; callers have to test
    // for a negative value.
    return -1;
}

}  // namespace mondaro
