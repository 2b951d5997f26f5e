/*
 * Looks each saved word up by exact match and unpacks its translation record into an export entry;
 * a separate step joins fields into a line. Entries hold code-page bytes, so the caller converts
 * headword and translations to UTF-8 before joining them.
 */
#include "FilteredExport.h"

#include <cstring>

#include "Dictionary.h"
#include "DictionaryData.h"

namespace mondaro {

std::vector<ExportEntry> FilteredExportEntries(Dictionary& dictionary,
                                               const std::vector<std::string>& words, int source,
                                               int target) {
    std::vector<ExportEntry> entries;
    for (const std::string& word : words) {
        ExportEntry entry{word, {}, {}};
        std::string key = word;
        const int number = dictionary.FindEntry(key, source, EntryMatch::Exact);
        if (number > 0) {
            const TranslationRecord record =
                dictionary.Translation(number, source, target, TranslationTexts::All);
            // The texts lie one after another, each ended by a zero byte: after "house" the
            // pointer moves on six. The buffer's end bounds both the loop and strnlen, in case a
            // terminator is missing.
            const char* text = record.texts;
            const char* end = record.texts + sizeof record.texts;
            for (int i = 0;
                 i < record.count && text < end && entry.translations.size() < kExportTranslations;
                 ++i) {
                const std::string line(text, strnlen(text, size_t(end - text)));
                text += line.size() + 1;
                entry.translations.emplace_back(dictdata::ShownTranslation(line));
            }
            entry.pronunciation = dictionary.Pronunciation(number, source);
        }
        // Added even when the lookup failed, so the result keeps the list's length and order.
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string TabSeparatedLine(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += '\t';
        for (char c : fields[i])
            line += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
    }
    return line + '\n';
}

}  // namespace mondaro
