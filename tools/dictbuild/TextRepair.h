#pragma once

#include <string>
#include <string_view>

namespace mondaro {

// Mends slips that the free dictionaries' texts carry, before their script is judged.
class TextRepair {
public:
    // A word that mixes Latin and Greek letters is almost always a typing slip of look-alike
    // letters ("ομοσπωνδiα", "mιχ"). Such a word is rewritten in the language's own script when
    // every stray letter has a look-alike there, otherwise in the other script; a word that fits
    // neither is kept as it is. In an English text that has Latin letters, a Greek word of one
    // or two look-alike letters is a slip too ("drawn by α horse").
    static std::string MixedScriptWords(std::string_view utf8, int language);

    // Damage from an old code-page conversion of the English-Greek glossary: "’" standing for
    // a capital alpha with tonos at the start of a word ("’γιος"), and "?" for an apostrophe
    // between two Greek letters ("υπ?όψιν").
    static std::string MisencodedGreek(std::string_view utf8);
};

}  // namespace mondaro
