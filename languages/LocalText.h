#pragma once

#include <QString>

#include "InterfaceText.h"

namespace mondaro {

// The text in the interface language `language` (a code of 1 to 24). An empty entry, a code
// without an entry (22 to 24) and a code outside 1 to 24 give the table's English text.
QString LocalText(InterfaceText text, int language);

// The name of the dictionary language `named` (1 English, 17 Greek) in the interface language
// `language`, by the same rule; any other language named gives the name of English.
QString LanguageNameText(int named, int language);

}  // namespace mondaro
