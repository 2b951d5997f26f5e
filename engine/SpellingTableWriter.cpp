/*
 * Packs the listed headwords and their spellings into one buffer and writes it in a single call at
 * the end. The index pairs go straight to the output while the records grow in a second buffer,
 * which is appended once its contents are complete. Any value that does not fit its field ends the
 * work before the file is touched.
 */
#include "SpellingTableWriter.h"

#include <cstdint>

#include "BigEndian.h"
#include "FileBytes.h"
#include "SpellingFormat.h"

namespace mondaro {

using namespace spelling;

bool SpellingTableWriter::Write(const std::string& path, const std::array<Rows, 2>& rows) {
    std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
    std::vector<uint8_t> records;
    for (const Rows& language : rows)
        AppendBigEndian(out, static_cast<uint32_t>(language.size()), 4);
    // Returns false so that a check can set the error and leave Write in one statement.
    auto refuse = [this, &path](const std::string& why) {
        error_ = path + ": " + why;
        return false;
    };
    for (const Rows& language : rows) {
        // The map runs through its keys in rising order, which gives the index the order that the
        // reader's halving needs.
        for (const auto& [entry, spellings] : language) {
            if (entry < 1) return refuse("entry " + std::to_string(entry) + " is no entry");
            if (spellings.size() > kMaxByteValue)
                return refuse("entry " + std::to_string(entry) + " has too many spellings");
            AppendBigEndian(out, static_cast<uint32_t>(entry), 4);
            // Taken before the record is added, so it is where the record starts. If the first has
            // one spelling of 5 bytes with two places, it takes 1 + 1 + 5 + 4 + 1 + 2 = 14 bytes
            // and the next offset is 14.
            AppendBigEndian(out, static_cast<uint32_t>(records.size()), 4);
            records.push_back(static_cast<uint8_t>(spellings.size()));
            for (const SpellingSenses& s : spellings) {
                // Must come before the casts to one byte below, which would turn a length of 256
                // into 0.
                if (s.spelling.size() > kMaxByteValue || s.senses.size() > kMaxByteValue)
                    return refuse("the spelling \"" + s.spelling + "\" of entry " +
                                  std::to_string(entry) + " is longer than the file holds");
                records.push_back(static_cast<uint8_t>(s.spelling.size()));
                records.insert(records.end(), s.spelling.begin(), s.spelling.end());
                if (s.formOf < 0)
                    return refuse("the spelling \"" + s.spelling + "\" of entry " +
                                  std::to_string(entry) + " is a form of no entry");
                AppendBigEndian(records, static_cast<uint32_t>(s.formOf), kFormOfBytes);
                records.push_back(static_cast<uint8_t>(s.senses.size()));
                for (int place : s.senses) {
                    if (place < 0 || size_t(place) > kMaxByteValue)
                        return refuse("a translation place of entry " + std::to_string(entry) +
                                      " is outside what the file holds");
                    records.push_back(static_cast<uint8_t>(place));
                }
            }
        }
    }
    out.insert(out.end(), records.begin(), records.end());
    return WriteFileBytes(path, out, error_);
}

}  // namespace mondaro
