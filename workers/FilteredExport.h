#pragma once

#include <string>
#include <vector>

namespace mondaro {

class Dictionary;

// One word of a Filtered list as exported: the headword (code-page bytes of the source
// language), its first translations (of the target language) and its pronunciation (UTF-8 IPA,
// empty for none). A word that is no headword (any more) has no translations.
struct ExportEntry {
    std::string headword;
    std::vector<std::string> translations;
    std::string pronunciation;
};

// How many translations an exported word takes: enough for a flash card's back.
inline constexpr size_t kExportTranslations = 3;

std::vector<ExportEntry> FilteredExportEntries(Dictionary& dictionary,
                                               const std::vector<std::string>& words, int source,
                                               int target);

// One line of tab-separated text of UTF-8 fields, as flash-card and spreadsheet programs import
// it: a tab or line break inside a field becomes a space, and the line ends with "\n".
std::string TabSeparatedLine(const std::vector<std::string>& fields);

}  // namespace mondaro
