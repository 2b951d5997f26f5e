#pragma once

#include <string>
#include <string_view>

namespace mondaro {

// Rewrites polytonic Greek (U+1F00 to U+1FFF, and Greek letters followed by combining marks) in
// monotonic spelling: a letter that carried an acute, grave or circumflex accent gets the tonos,
// dialytika stays, breathings and iota subscripts go. Everything else is copied unchanged.
std::string ToMonotonicGreek(std::string_view utf8);

}  // namespace mondaro
