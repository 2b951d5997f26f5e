/*
 * Loads a dictd dictionary, an index of tab-separated lines and a text file that may be
 * compressed, into a list of entries. Open reads both files whole into memory, then cuts the index
 * into lines, and AddIndexLine decodes each line's offset and length and copies that stretch of
 * the text. An unusable line is counted and passed over, so it does not stop the load; a file that
 * cannot be read does.
 */
#include "DictdReader.h"

#include <zlib.h>

#include <fstream>
#include <sstream>

namespace mondaro {

namespace {

// The digits of the base64 alphabet, values 0 to 63; -1 for any other character.
int DigitValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsMetaEntry(std::string_view headword) {
    return headword.starts_with("00database") || headword.starts_with("00-database-");
}

bool ReadText(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    // An empty file sets the fail state of the output stream, not of the input, so it reads as
    // empty text without an error.
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    text = std::move(content).str();
    return true;
}

// gzread takes plain files as they are, so an uncompressed ".dict" reads as well.
bool ReadCompressed(const std::string& path, std::string& data, std::string& error) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = "cannot open " + path;
        return false;
    }
    data.clear();
    char buffer[1 << 16];
    int count = 0;
    while ((count = gzread(file, buffer, sizeof buffer)) > 0)
        data.append(buffer, count);
    // A compressed file that is cut short can end the loop with a count of 0, as a normal end
    // does; the status tells the two apart.
    int status = Z_OK;
    const char* message = gzerror(file, &status);
    const bool failed = count < 0 || (status != Z_OK && status != Z_STREAM_END);
    // The message belongs to zlib's file state, so it is copied into the error before gzclose
    // frees it.
    if (failed) error = "cannot read " + path + ": " + (message != nullptr ? message : "error");
    gzclose(file);
    return !failed;
}

}  // namespace

// The most significant digit comes first, six bits each: "Bk" is 1 * 64 + 36 = 100. On failure the
// value may hold the digits read so far.
bool DictdReader::DecodeNumber(std::string_view digits, uint64_t& value) {
    if (digits.empty()) return false;
    value = 0;
    for (char c : digits) {
        const int digit = DigitValue(c);
        // A value above this limit would lose its top bits in the shift by six.
        if (digit < 0 || value > (UINT64_MAX >> 6)) return false;
        value = (value << 6) | static_cast<uint64_t>(digit);
    }
    return true;
}

// The old entries go first, so after a failed Open the reader is empty.
bool DictdReader::Open(const std::string& indexPath, const std::string& dictPath,
                       std::string& error) {
    entries_.clear();
    skippedLines_ = 0;
    std::string index;
    std::string data;
    if (!ReadText(indexPath, index, error) || !ReadCompressed(dictPath, data, error)) return false;
    size_t start = 0;
    while (start < index.size()) {
        size_t end = index.find('\n', start);
        if (end == std::string::npos) end = index.size();
        std::string_view line(index.data() + start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) AddIndexLine(line, data);
        start = end + 1;
    }
    return true;
}

void DictdReader::AddIndexLine(std::string_view line, const std::string& data) {
    const size_t firstTab = line.find('\t');
    const size_t secondTab =
        firstTab == std::string_view::npos ? firstTab : line.find('\t', firstTab + 1);
    // Fewer than two tabs, or an empty headword.
    if (secondTab == std::string_view::npos || firstTab == 0) {
        ++skippedLines_;
        return;
    }
    // Some index files carry a fourth field (the original headword); it is not needed.
    size_t lengthEnd = line.find('\t', secondTab + 1);
    if (lengthEnd == std::string_view::npos) lengthEnd = line.size();
    const std::string_view headword = line.substr(0, firstTab);
    uint64_t offset = 0;
    uint64_t length = 0;
    // The offset is tested before it is subtracted, so the difference cannot wrap, as a sum of
    // offset and length could. In a text of 10 bytes, offset 8 allows a length of 2 but not 3.
    if (!DecodeNumber(line.substr(firstTab + 1, secondTab - firstTab - 1), offset) ||
        !DecodeNumber(line.substr(secondTab + 1, lengthEnd - secondTab - 1), length) ||
        offset > data.size() || length > data.size() - offset) {
        ++skippedLines_;
        return;
    }
    // Tested after the fields, so a malformed line of this kind still counts as skipped, while a
    // good one is dropped uncounted.
    if (IsMetaEntry(headword)) return;
    entries_.push_back({std::string(headword), data.substr(offset, length), offset});
}

}  // namespace mondaro
