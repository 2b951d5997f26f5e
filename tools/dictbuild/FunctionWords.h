#pragma once

#include <string_view>

namespace mondaro {

// The part of speech of an English function word in its stored form ("THE", "OF", "AND", "MY",
// "MUST"), -1 for any other word. The free English-Greek dictionaries tag no article,
// preposition, conjunction, pronoun or modal, so without this list the commonest words would be
// labelled nouns.
int EnglishFunctionWordLabel(std::string_view storedWord);

// Whether the shape of an English stored form marks an adjective (-FUL, -OUS, -IVE, -ABLE,
// -IBLE, -LESS, -ISH, and the participle's -ED).
bool HasEnglishAdjectiveShape(std::string_view storedWord);

// The same for a Greek word in its stored form (folded capitals of code page 1253): articles,
// pronouns, prepositions, conjunctions, particles, numerals, interjections and the commonest
// adverbs of place and time. Where folding merges two words (η and ή) the more frequent one's
// class is given.
int GreekFunctionWordLabel(std::string_view storedWord);

// The class of a Greek function word that folding merges with a word of another class, told by
// its accent (εκτός, "except", beside έκτος, "sixth"): `spelling` in code page 1253 with its
// accents, in any case; -1 for any other spelling.
int GreekAccentedFunctionWordLabel(std::string_view spelling);

// The class that the shape of a Greek word tells, -1 when it tells none: V for the endings of the
// active and passive present (-ω, -ώ, -ομαι, -άμαι, -ούμαι, -ιέμαι), A for participles (-μένος),
// -ικός and the comparative and superlative, and for any -ος, -η, -ο when `adjectiveElsewhere`
// says the word's pair is an adjective in the other language.
int GreekShapeLabel(std::string_view storedWord, bool adjectiveElsewhere);

}  // namespace mondaro
