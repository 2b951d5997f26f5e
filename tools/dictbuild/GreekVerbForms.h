#pragma once

#include <string>
#include <vector>

namespace mondaro {

// The forms of a Greek verb (stored form: capitals without accents) that its present stem does
// not show, by the rules of the grammar: the past tenses with their augment, the aorist stems
// (-σ-, -ψ-, -ξ- by the stem's last consonant, -ησ- of the contracted verbs, -αν- of the verbs in
// -αίνω), the passive aorist in -θηκ- / -τηκ- of the verbs in -ομαι with its subjunctive, and
// for the irregular verbs of the grammar their own past and aorist stems. Forms that the rules
// make for a verb that does not take them are words of no language and harm nothing.
std::vector<std::string> GreekVerbForms(const std::string& verb);

}  // namespace mondaro
