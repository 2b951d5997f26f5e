// Every listed entry of a spelling file made of the input, and a few that are not.
#include <cstddef>
#include <cstdint>

#include "FuzzFiles.h"
#include "SpellingFormat.h"
#include "SpellingTable.h"

namespace {

// A damaged header can claim millions of entries; the first and last stand for the rest.
constexpr uint32_t kEdgeEntries = 500;

// An entry without spellings passes with nothing checked.
void ReadEntry(const mondaro::SpellingTable& table, int entry, int language) {
    for (const mondaro::SpellingSenses& s : table.Spellings(entry, language)) {
        Require(s.spelling.size() <= mondaro::spelling::kMaxByteValue,
                "a spelling is no longer than the file allows");
        Require(s.senses.size() <= mondaro::spelling::kMaxByteValue,
                "a spelling names no more places than the file allows");
        Require(s.formOf >= 0, "a spelling is the form of no entry below the first");
        // Asks again by the spelling's text, so the lookup by name runs over the same bytes as the
        // listing.
        Require(table.FormOf(entry, language, s.spelling) >= 0,
                "a spelling is the form of no entry below the first");
        // The result is dropped; the call only has to get through damaged data.
        table.Senses(entry, language, s.spelling);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFiles files;
    const std::string path =
        files.Write("spelling.bin", std::string_view(reinterpret_cast<const char*>(data), size));
    mondaro::SpellingTable table;
    if (!table.Open(path)) {
        Require(!table.error().empty(), "a refused file says why");
        return 0;
    }
    for (int language : {0, 1}) {
        const uint32_t count = table.Count(language);
        // Index count itself is asked too, one past the last listed entry.
        for (uint32_t i = 0; i <= count && i <= kEdgeEntries; ++i)
            ReadEntry(table, table.EntryAt(i, language), language);
        // With 1000 entries the first loop reads 0 to 500 and this one 500 to 999; with 500 or
        // fewer it reads them all again.
        for (uint32_t i = count > kEdgeEntries ? count - kEdgeEntries : 0; i < count; ++i)
            ReadEntry(table, table.EntryAt(i, language), language);
        // Entry numbers given directly, not through EntryAt: -1 and 0 lie below the first entry,
        // and 1 and 2 may or may not be listed.
        for (int entry : {-1, 0, 1, 2})
            ReadEntry(table, entry, language);
    }
    return 0;
}
