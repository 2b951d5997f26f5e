#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace mondaro {

struct SourceTranslation {
    std::string text;  // code-page bytes of the target language, trimmed and single-spaced
    int label;         // part-of-speech label number 0..15, -1 when the source gives none
};

struct SourceEntry {
    std::string headword;  // code-page bytes of the source language
    int label;             // label number of the headword's article, -1 when none
    std::vector<SourceTranslation> translations;
    std::string pronunciation = {};  // IPA in UTF-8 without slashes; empty when none or not IPA
};

// What a read kept and what it left out, and why.
struct FreedictStats {
    size_t articles = 0;              // index entries read (meta entries not counted)
    size_t skippedIndexLines = 0;     // damaged index lines
    size_t headwordWrongScript = 0;   // entries dropped: headword not in the source script
    size_t headwordNotEncodable = 0;  // entries dropped: headword outside the code page
    size_t noTranslationLeft = 0;     // entries dropped: every translation was dropped
    size_t translationsKept = 0;
    size_t translationWrongScript = 0;   // note and example lines, stray numbers
    size_t translationNotEncodable = 0;  // a character the code page cannot hold
    size_t translationDuplicate = 0;     // the same text twice in one entry
    size_t translationFragment = 0;      // a lone function word of a phrase the source split
    size_t pronunciations = 0;           // kept pronunciations
    size_t pronunciationNotIpa = 0;      // dropped: markup, letters of a script, digits
};

// Reads a free dictionary in dictd form. sourceLanguage 1: English headwords with Greek
// translations; 17: Greek headwords with English translations. Headwords that are not in the
// source language's script or code page are dropped with their entry, translations that are not
// in the target's likewise; an entry left without translations is dropped. False with a message
// for a missing or unreadable file or a language other than 1 and 17.
bool ReadFreedict(const std::string& indexPath, const std::string& dictPath, int sourceLanguage,
                  std::vector<SourceEntry>& entries, std::string& error,
                  FreedictStats* stats = nullptr);

}  // namespace mondaro
