#pragma once

namespace mondaro {

// The part-of-speech labels by label number, as the translation view shows them.
inline constexpr int labelCount = 16;
inline constexpr const char* PosLabels[labelCount] = {
    "A",    "ART",   "N",    "PREF", "ADV",  "PREP", "V",   "ID",
    "ABBR", "INTRJ", "CONJ", "PHR",  "PRON", "AUX",  "NUM", "PART",
};

}  // namespace mondaro
