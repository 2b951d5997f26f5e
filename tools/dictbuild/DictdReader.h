#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mondaro {

// One article of a dictd dictionary: the index's headword and the article text it points at.
struct DictdEntry {
    std::string headword;
    std::string body;
    uint64_t offset = 0;  // where the body starts in the uncompressed data
};

// Reads a dictd dictionary: the ".index" (lines "headword TAB offset TAB length", numbers in
// dictd's base64 digits) and the data file, plain or gzip/dictzip compressed. Entries come in
// index order without the "00database..." and "00-database-..." meta entries.
class DictdReader {
public:
    // False with a message when a file is missing or unreadable. Damaged index lines (missing
    // fields, bad digits, a range outside the data) are skipped and counted.
    bool Open(const std::string& indexPath, const std::string& dictPath, std::string& error);

    const std::vector<DictdEntry>& Entries() const { return entries_; }
    size_t SkippedLineCount() const { return skippedLines_; }

    // A dictd number: digits A-Z a-z 0-9 + / worth 0 to 63, most significant first. False for an
    // empty text, a foreign character or a value too large for 64 bits.
    static bool DecodeNumber(std::string_view digits, uint64_t& value);

private:
    void AddIndexLine(std::string_view line, const std::string& data);

    std::vector<DictdEntry> entries_;
    size_t skippedLines_ = 0;
};

}  // namespace mondaro
