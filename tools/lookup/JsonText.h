#pragma once

#include <string>
#include <string_view>

namespace mondaro {

// `text` as a JSON string with its quotes: UTF-8 kept, quotes, backslashes and control
// characters escaped, and a byte that is no UTF-8 replaced by U+FFFD, so the output is always
// valid JSON whatever a user typed.
std::string JsonString(std::string_view text);

}  // namespace mondaro
