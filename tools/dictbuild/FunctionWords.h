#pragma once

#include <string_view>

namespace mondaro {

// The part of speech of an English function word in its stored form ("THE", "OF", "AND"), -1
// for any other word. The free English-Greek dictionaries tag no article, preposition,
// conjunction or pronoun, so without this list the commonest words would be labelled nouns.
int EnglishFunctionWordLabel(std::string_view storedWord);

}  // namespace mondaro
