#pragma once

#include <string>
#include <string_view>

namespace mondaro {

// Text of the dictionary's two languages in their single-byte code pages: English (language 1)
// in code page 1252, Greek (language 17) in code page 1253. UTF-8 in and out; the engine's
// CodePageConverter converts.

// Converts UTF-8 into the language's code-page bytes. Returns false, leaving `bytes` unspecified,
// when a character has no byte in that code page, the UTF-8 is invalid, or the language is neither.
bool ToCodePage(std::string_view utf8, int language, std::string& bytes);

// The inverse, for showing converted text; bytes without a character become U+FFFD.
std::string FromCodePage(std::string_view bytes, int language);

// Whether a UTF-8 text is written in the script of its language. English: at least one Latin
// letter and no Greek letter. Greek: at least one Greek letter and no word that mixes both
// scripts; Latin words are allowed beside Greek ones ("διεύθυνση IP", "συσκευή CD").
bool IsInScriptOf(std::string_view utf8, int language);

}  // namespace mondaro
