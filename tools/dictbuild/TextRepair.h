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

    // Damage from the opposite slip in the English headwords: accented letters of code page 1252
    // read as code page 1253, so "attaché" arrives as "attachι" and "caïque" as "caοque". A Latin
    // word's small Greek letters are read back as the letters they stood for when each of them
    // stands for an accent that English loan words carry: é è ê à â î ô û ç anywhere, ë and ï
    // after a vowel (elsewhere "ο" is the look-alike slip of "o", as in "οf"). Other words are
    // left to MixedScriptWords.
    static std::string MisreadAccents(std::string_view utf8);

    // A source fault that glues the start of a neighbouring article onto a text's last word
    // ("κάνω φασαρίες γιαogamble on", "τύχηcaccidental"): where a run of two letters or more of
    // the text's own script runs straight on into two letters or more of the other script, the
    // text ends at the seam.
    static std::string GluedTail(std::string_view utf8, int language);

    // A text that begins with a note in brackets ("(cards) κούπα") gets its word first: a note
    // in the text's own script follows the word ("guest (dinner)"), a note in the other script
    // describes the other language's headword ("(knives) μαχαίρι") and goes.
    static std::string LeadingNote(std::string_view utf8, int language);

    // Notes and marks glued into a text: an "alt=" before it, a semicolon inside a phrase
    // ("φιλικός; προς το περιβάλλον"), the micro sign standing for μ, an apostrophe typed for
    // the accent of the vowel before it inside a Greek word ("παριστα'νω"), and a stray "t"
    // before an English word that no English word begins with ("tperish").
    static std::string GluedMarks(std::string_view utf8, int language);
};

}  // namespace mondaro
