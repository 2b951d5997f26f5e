#pragma once

#include <string_view>

namespace mondaro {

// The host of an English clitic written onto its word, in stored form: the possessive 's and s'
// and the contracted 'll, 're, 've, 'd and 'm, with the typewriter or the typographic apostrophe
// (DOG'S and DOGS' give DOG and DOGS, THEY'RE gives THEY). Empty when the form has none, or for
// another language.
std::string_view CliticHost(std::string_view storedForm, int language);

}  // namespace mondaro
