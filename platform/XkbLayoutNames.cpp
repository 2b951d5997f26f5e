/*
 * Turns XKB layout and variant names into eight-digit hexadecimal identifier strings.
 * Comma-separated lists are split and paired by position, then a pair is looked up among the
 * variants first and the plain layouts second.
 */
#include "XkbLayoutNames.h"

#include <utility>

namespace mondaro {

namespace {

// Variants with an identifier of their own; every other variant takes its layout's.
constexpr std::pair<std::string_view, std::string_view> kVariants[] = {
    {"us(dvorak)", "00010409"},    {"us(intl)", "00020409"},  {"us(alt-intl)", "00020409"},
    {"gr(polytonic)", "00020408"}, {"rs(latin)", "0000081A"},
};

constexpr std::pair<std::string_view, std::string_view> kLayouts[] = {
    {"us", "00000409"}, {"gb", "00000809"}, {"gr", "00000408"}, {"de", "00000407"},
    {"fr", "0000040C"}, {"it", "00000410"}, {"es", "0000040A"}, {"pt", "00000816"},
    {"br", "00000416"}, {"ru", "00000419"}, {"bg", "00000402"}, {"pl", "00000415"},
    {"cz", "00000405"}, {"hu", "0000040E"}, {"tr", "0000041F"}, {"se", "0000041D"},
    {"lv", "00000426"}, {"ro", "00000418"}, {"al", "0000041C"}, {"rs", "00000C1A"},
};

constexpr std::string_view kUnknownLayout = "00000000";

// The parts are views into the given text, which must outlive them. Empty fields are kept so that
// positions stay in step: ",nodeadkeys" gives "" and "nodeadkeys", and an empty list gives one
// empty part.
std::vector<std::string_view> SplitCommas(std::string_view list) {
    std::vector<std::string_view> parts;
    while (true) {
        const size_t comma = list.find(',');
        parts.push_back(list.substr(0, comma));
        if (comma == std::string_view::npos) return parts;
        list.remove_prefix(comma + 1);
    }
}

}  // namespace

std::string LayoutIdentifierOf(std::string_view layout, std::string_view variant) {
    if (!variant.empty()) {
        const std::string named = std::string(layout) + "(" + std::string(variant) + ")";
        for (const auto& [name, id] : kVariants)
            if (name == named) return std::string(id);
    }
    // A variant without a row above ends here: "de" with "nodeadkeys" gets plain "de", 00000407.
    for (const auto& [name, id] : kLayouts)
        if (name == layout) return std::string(id);
    return std::string(kUnknownLayout);
}

std::vector<std::string> LayoutIdentifiersOf(std::string_view layouts, std::string_view variants) {
    std::vector<std::string> ids;
    // Without this return the split would yield one empty layout, and so one unknown identifier.
    if (layouts.empty()) return ids;
    const std::vector<std::string_view> variantList = SplitCommas(variants);
    const std::vector<std::string_view> layoutList = SplitCommas(layouts);
    // Layouts beyond the end of the variant list get an empty variant; surplus variants are
    // ignored.
    for (size_t i = 0; i < layoutList.size(); ++i)
        ids.push_back(
            LayoutIdentifierOf(layoutList[i], i < variantList.size() ? variantList[i] : ""));
    return ids;
}

}  // namespace mondaro
