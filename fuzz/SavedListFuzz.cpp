// The saved Filtered list reader on any bytes.
#include <cstddef>
#include <cstdint>

#include "FuzzFiles.h"
#include "SavedLists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> entries = mondaro::ParseSavedList(bytes);
    // Every byte but the line ends reaches an entry, in order.
    std::string joined;
    for (const std::string& entry : entries) {
        Require(entry.find('\n') == std::string::npos, "an entry holds no line feed");
        joined += entry;
    }
    std::string kept;
    for (size_t i = 0; i < bytes.size(); ++i) {
        bool lineEnd =
            bytes[i] == '\n' || (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n');
        bool lastCr = bytes[i] == '\r' && i + 1 == bytes.size();
        if (!lineEnd && !lastCr) kept += bytes[i];
    }
    Require(joined == kept, "every byte but the line ends is kept");
    return 0;
}
