/*
 * Gathers the whole export in memory, one tab-separated line per entry, and only then passes it to
 * userfile::Replace in a single call, whose result and error go straight back to the caller.
 */
#include "FilteredExportFile.h"

#include "CodePage.h"
#include "FilteredExport.h"
#include "UserFile.h"

namespace mondaro {

bool WriteFilteredExport(Dictionary& dictionary, const std::vector<std::string>& words, int source,
                         int target, const std::string& path, std::string& error) {
    std::string text;
    for (const ExportEntry& entry : FilteredExportEntries(dictionary, words, source, target)) {
        QString translations;
        for (const std::string& translation : entry.translations)
            translations += (translations.isEmpty() ? QString() : QStringLiteral(", ")) +
                            CodePage::ToUnicode(translation, target);
        // An entry without a pronunciation gets an empty third field, not "//".
        const std::string ipa = entry.pronunciation.empty() ? "" : "/" + entry.pronunciation + "/";
        text += TabSeparatedLine({CodePage::ToUnicode(entry.headword, source).toStdString(),
                                  translations.toStdString(), ipa});
    }
    return userfile::Replace(path, text, error);
}

}  // namespace mondaro
