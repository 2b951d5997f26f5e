/*
 * Assembles header and words in memory and writes them out only once every word has passed, so a
 * refused word leaves the file untouched.
 */
#include "WordListWriter.h"

#include <cstdint>

#include "BigEndian.h"
#include "FileBytes.h"
#include "WordListFormat.h"

namespace mondaro {

using namespace wordlist;

bool WordListWriter::Write(const std::string& path, const std::vector<std::string>& words) {
    std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
    // The reader holds the count in an int and refuses a larger one.
    if (words.size() > INT32_MAX) {
        error_ = path + ": too many words";
        return false;
    }
    AppendBigEndian(out, static_cast<uint32_t>(words.size()), 4);
    for (const std::string& word : words) {
        // A NUL inside a word would end it early, so "a\0b" would read back as two words and break
        // the count.
        if (word.empty() || word.size() > kMaxWordBytes || word.find('\0') != std::string::npos) {
            error_ = path + ": the word \"" + word + "\" cannot be stored";
            return false;
        }
        out.insert(out.end(), word.begin(), word.end());
        out.push_back(0);
    }
    return WriteFileBytes(path, out, error_);
}

}  // namespace mondaro
