/*
 * Counts a text's Greek and Latin letters and proposes the other source language only when one
 * script stands alone.
 */
#include "ScriptDirection.h"

#include "Language.h"

namespace mondaro {

std::optional<int> SourceForScript(const QString& typed, int source, bool enabled,
                                   bool workerIdle) {
    if (!enabled || !workerIdle) return std::nullopt;
    int greek = 0, latin = 0;
    for (const QChar c : typed) {
        // Digits, spaces and punctuation do not count: "ab 2" under Greek has two Latin letters
        // and gives English.
        if (!c.isLetter()) continue;
        if (c.script() == QChar::Script_Greek)
            ++greek;
        else if (c.script() == QChar::Script_Latin)
            ++latin;
        else
            return std::nullopt;  // a third script: nothing to follow
    }
    if (greek > 0 && latin == 0 && source == kEnglish) return kGreek;
    if (latin > 0 && greek == 0 && source == kGreek) return kEnglish;
    return std::nullopt;
}

}  // namespace mondaro
