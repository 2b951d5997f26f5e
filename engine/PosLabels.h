#pragma once

namespace mondaro {

// The part-of-speech labels by label number, as the translation view shows them.
inline constexpr int labelCount = 16;
inline constexpr const char* PosLabels[labelCount] = {
    "A",    "ART",   "N",    "PREF", "ADV",  "PREP", "V",   "ID",
    "ABBR", "INTRJ", "CONJ", "PHR",  "PRON", "AUX",  "NUM", "PART",
};

// The label numbers by name, in the order of PosLabels.
enum PosLabel : int {
    kLabelA,
    kLabelArt,
    kLabelN,
    kLabelPref,
    kLabelAdv,
    kLabelPrep,
    kLabelV,
    kLabelId,
    kLabelAbbr,
    kLabelIntrj,
    kLabelConj,
    kLabelPhr,
    kLabelPron,
    kLabelAux,
    kLabelNum,
    kLabelPart,
};
static_assert(kLabelPart + 1 == labelCount);

}  // namespace mondaro
