#pragma once

#include <string>
#include <vector>

namespace mondaro {

// The forms of a Greek verb (stored form: capitals without accents) that its present stem does
// not show, by the rules of the grammar: the past tenses with their augment, the aorist stems
// (-σ-, -ψ-, -ξ- by the stem's last consonant, -ησ- of the contracted verbs, -αν- of the verbs in
// -αίνω), the passive present, the passive aorist in -θηκ- / -τηκ- with its subjunctive and the
// participle in -μένος. Forms that the rules make for a verb that does not take them are words
// of no language and harm nothing (and a spelling dictionary leaves them out).
std::vector<std::string> GreekVerbForms(const std::string& verb);

// The forms of an irregular verb of the grammar from its own past, aorist and passive stems
// (είδα of βλέπω, δόθηκε of δίνω); none for any other verb.
std::vector<std::string> GreekIrregularVerbForms(const std::string& verb);

}  // namespace mondaro
