#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mondaro {

// The identifier of an XKB layout and variant ("de", "" → "00000407"; "us", "dvorak" →
// "00010409"); "00000000" for a layout the table does not know.
std::string LayoutIdentifierOf(std::string_view layout, std::string_view variant);

// The identifiers of the XKB groups, from the comma-separated layout and variant lists of the
// rules names ("us,de", ",nodeadkeys").
std::vector<std::string> LayoutIdentifiersOf(std::string_view layouts, std::string_view variants);

}  // namespace mondaro
