// Every pronunciation of a file made of the input.
#include <cstddef>
#include <cstdint>

#include "FuzzFiles.h"
#include "PronunciationFormat.h"
#include "PronunciationTable.h"

namespace {

// A damaged header can claim millions of entries; the first and last stand for the rest.
constexpr uint32_t kEdgeEntries = 500;

void ReadEntry(const mondaro::PronunciationTable& table, int entry, int language) {
    std::string_view text = table.Pronunciation(entry, language);
    Require(text.size() <= mondaro::pronunciation::kMaxTextBytes,
            "a pronunciation is no longer than the file allows");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFiles files;
    const std::string path =
        files.Write("ipa.bin", std::string_view(reinterpret_cast<const char*>(data), size));
    mondaro::PronunciationTable table;
    if (!table.Open(path)) {
        Require(!table.error().empty(), "a refused file says why");
        return 0;
    }
    for (int language : {0, 1}) {
        const uint32_t count = table.Count(language);
        for (uint32_t entry = 0; entry <= count + 1 && entry <= kEdgeEntries; ++entry)
            ReadEntry(table, int(entry), language);
        for (uint32_t entry = count > kEdgeEntries ? count - kEdgeEntries : 0; entry <= count;
             ++entry)
            ReadEntry(table, int(entry), language);
    }
    return 0;
}
