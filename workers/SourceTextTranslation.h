#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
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

// Translates free text word by word, the longest headword of up to five words first, each match
// by its first translation (the part after its first ": " if it has one) in the target
// language; a word typed with the accents of one of the spellings that its headword stands for
// takes the first translation that spelling gave (ή: or, where η is the), even where the word is
// more often another headword's form; a word that is no headword takes its best base form's
// first translation, and one without a base form is copied in the source language. Every item is
// followed by one space. `onIntermediate` receives the output so far after every 16th word; the
// return value is the output when the loop ended.
SourceTextOutput TranslateSourceText(
    const std::string& text, Dictionary& dictionary, int source, int target,
    const std::atomic<int32_t>& stop,
    const std::function<void(const SourceTextOutput&)>& onIntermediate);

}  // namespace mondaro
