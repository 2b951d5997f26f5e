/*
 * Looks a word up by exact match and hands the host its pronunciation, then its translation.
 */
#include "PageHost.h"

#include "Dictionary.h"

namespace mondaro {

bool ShowHeadwordTranslation(PageHost& host, Dictionary& dictionary, std::string word) {
    const int source = host.SourceLanguage();
    const int entry = dictionary.FindEntry(word, source, EntryMatch::Exact);
    // Called before the check so that entry 0 also reaches the host.
    host.ShowPronunciation(entry);
    if (entry == 0) {
        host.ClearTranslation();
        return false;
    }
    host.ShowTranslation(
        dictionary.Translation(entry, source, host.TargetLanguage(), TranslationTexts::All));
    return true;
}

}  // namespace mondaro
