#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mondaro {

// One translation text of an article, UTF-8, trimmed and single-spaced.
struct ParsedTranslation {
    std::string text;
    int label = -1;  // part-of-speech label number, -1 when the article gives none
};

struct ParsedEntry {
    // The headword as the article's first line writes it (empty when there is no such line),
    // then, when it lists several forms ("autumn, fall"), each of them.
    std::vector<std::string> headwordForms;
    int label = -1;
    // The first IPA group of the headword line, UTF-8 without its slashes; empty when none.
    std::string pronunciation;
    std::vector<ParsedTranslation> translations;
};

// Takes apart the article texts of the free dictionaries: a first line "headword /IPA/ <pos>"
// (IPA groups and the tag optional), then lines of comma-separated translations, possibly
// numbered senses ("1. ..."), note and example lines, and lines wrapped with an indent.
// Every text is kept here whatever its script; picking by language is the caller's business.
class FreedictEntryParser {
public:
    static ParsedEntry Parse(std::string_view body);

    // The label number for a part-of-speech tag ("n", "adj", "v", ...); -1 for an unknown tag.
    static int LabelForTag(std::string_view tag);

    // The label number that a note line names in Greek grammar terms ("οριστικό άρθρο",
    // "επιφώνημα", "μόνος (επίθετο)"), -1 when it names none. The note labels the line above it.
    // In the article of the term itself ("σύνδεσμος") such a line is a sense, not a label.
    static int PartOfSpeechNote(std::string_view line, std::string_view headword);

    // Splits one translation line into its texts: at commas outside parentheses and brackets,
    // and at a period that ends a word of six letters or more ("συγκρότημα. ομάδα"). Sense
    // numbers ("1. ", a trailing " 2.") go; white space is made single.
    static std::vector<std::string> SplitTranslations(std::string_view line);
};

}  // namespace mondaro
