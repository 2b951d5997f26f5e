// The data compiler's article parser on any text.
#include <cstddef>
#include <cstdint>

#include "FreedictEntryParser.h"
#include "FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The view carries its own length: the text may be empty, hold zero bytes and has no
    // terminator.
    std::string_view body(reinterpret_cast<const char*>(data), size);
    mondaro::ParsedEntry entry = mondaro::FreedictEntryParser::Parse(body);
    // Labels run from 0 to 15, with -1 also accepted.
    for (const mondaro::ParsedTranslation& translation : entry.translations)
        Require(translation.label >= -1 && translation.label < 16, "a label is a label number");
    Require(entry.label >= -1 && entry.label < 16, "the headword's label is a label number");
    // The result is dropped; this call only has to survive the raw text.
    mondaro::FreedictEntryParser::SplitTranslations(body);
    return 0;
}
