#include "CliticRules.h"

#include "Language.h"

namespace mondaro {

namespace {

// The typewriter apostrophe and the typographic one of code page 1252.
bool IsApostrophe(char c) {
    return c == '\'' || c == '\x92';
}

constexpr std::string_view kClitics[] = {"S", "LL", "RE", "VE", "D", "M"};

}  // namespace

std::string_view CliticHost(std::string_view form, int language) {
    if (language != kEnglish || form.size() < 2) return {};
    // Dogs': the possessive of a plural in -s is the apostrophe alone.
    if (IsApostrophe(form.back()) && form[form.size() - 2] == 'S')
        return form.substr(0, form.size() - 1);
    for (std::string_view clitic : kClitics) {
        if (form.size() < clitic.size() + 2 || !form.ends_with(clitic)) continue;
        const size_t apostrophe = form.size() - clitic.size() - 1;
        if (IsApostrophe(form[apostrophe])) return form.substr(0, apostrophe);
    }
    return {};
}

}  // namespace mondaro
