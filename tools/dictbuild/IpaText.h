#pragma once

#include <string_view>

namespace mondaro {

// Whether a pronunciation the sources give is IPA and nothing else: the IPA letters, their
// modifier letters and diacritics, stress, length, syllable and linking marks, spaces between
// words and parentheses round optional sounds. Markup ("&#860;"), digits, punctuation and letters
// of another script that a few articles hold instead (Greek γ for ɣ, an accented vowel for a
// stress mark) are not; such a pronunciation is left out rather than shown wrong.
bool IsIpaText(std::string_view utf8);

}  // namespace mondaro
