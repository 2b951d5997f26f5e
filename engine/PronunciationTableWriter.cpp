/*
 * Builds the whole pronunciation file in memory and writes it in one call at the end, so a refused
 * text leaves the path untouched. Offsets go to the output while the texts gather in a separate
 * blob, appended last.
 */
#include "PronunciationTableWriter.h"

#include <cstdint>

#include "BigEndian.h"
#include "FileBytes.h"
#include "PronunciationFormat.h"

namespace mondaro {

using namespace pronunciation;

bool PronunciationTableWriter::Write(const std::string& path,
                                     const std::array<std::vector<std::string>, 2>& texts) {
    std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
    std::string blob;
    for (const auto& language : texts)
        AppendBigEndian(out, static_cast<uint32_t>(language.size()), 4);
    for (const auto& language : texts) {
        // The extra offset that opens each language's list. Texts "ab" and "" in language 1 and
        // "c" in language 2 give 0, 2, 2 and then 2, 3.
        AppendBigEndian(out, static_cast<uint32_t>(blob.size()), kOffsetBytes);
        for (const std::string& text : language) {
            if (text.size() > kMaxTextBytes) {
                error_ = path + ": a pronunciation of " + std::to_string(text.size()) +
                         " bytes is longer than the file holds";
                return false;
            }
            blob += text;
            AppendBigEndian(out, static_cast<uint32_t>(blob.size()), kOffsetBytes);
        }
    }
    // The offsets count from the start of the texts of both languages.
    out.insert(out.end(), blob.begin(), blob.end());
    return WriteFileBytes(path, out, error_);
}

}  // namespace mondaro
