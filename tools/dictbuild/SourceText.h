#pragma once

#include <string>
#include <string_view>

namespace mondaro {

enum class TextVerdict { Kept, WrongScript, NotEncodable };

// One headword or translation text of a free dictionary on its way into the data: monotonic
// spelling, slips mended, script checked, then converted into the language's code page. `bytes`
// holds the code-page text when the verdict is Kept.
TextVerdict PrepareSourceText(std::string_view utf8, int language, std::string& bytes);

}  // namespace mondaro
