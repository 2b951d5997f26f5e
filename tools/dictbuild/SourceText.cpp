/*
 * Sends a text through a fixed chain of repairs, each working on the result of the one before,
 * then through two checks that can reject it.
 */
#include "SourceText.h"

#include "CodePageText.h"
#include "Language.h"
#include "MonotonicGreek.h"
#include "TextRepair.h"

namespace mondaro {

TextVerdict PrepareSourceText(std::string_view utf8, int language, std::string& bytes) {
    std::string text = ToMonotonicGreek(utf8);
    // Accents are read back before MixedScriptWords swaps look-alikes: "attachι" becomes "attaché"
    // here, but would become "attachi" there.
    text =
        language == kGreek ? TextRepair::MisencodedGreek(text) : TextRepair::MisreadAccents(text);
    // The cut needs the seam between the scripts, which MixedScriptWords could rewrite away.
    text = TextRepair::GluedTail(text, language);
    text = TextRepair::GluedMarks(text, language);
    text = TextRepair::MixedScriptWords(text, language);
    text = TextRepair::LeadingNote(text, language);
    if (!IsInScriptOf(text, language)) return TextVerdict::WrongScript;
    if (!ToCodePage(text, language, bytes)) return TextVerdict::NotEncodable;
    return TextVerdict::Kept;
}

}  // namespace mondaro
