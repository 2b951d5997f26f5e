#include "SpellingDictionary.h"

#include <fstream>
#include <sstream>

#include "CodePageText.h"
#include "Language.h"

namespace mondaro {

namespace {

enum class Charset { Unknown, Iso8859Greek, Utf8 };

Charset CharsetOf(const std::string& affPath, std::string& error) {
    std::ifstream aff(affPath, std::ios::binary);
    if (!aff) {
        error = affPath + ": cannot be read";
        return Charset::Unknown;
    }
    std::string line;
    while (std::getline(aff, line)) {
        std::istringstream fields(line);
        std::string key, value;
        if (!(fields >> key >> value) || key != "SET") continue;
        if (value == "ISO8859-7" || value == "ISO-8859-7") return Charset::Iso8859Greek;
        if (value == "UTF-8") return Charset::Utf8;
        error = affPath + ": character set " + value + " is not read";
        return Charset::Unknown;
    }
    // Without a SET line the format's default is ISO 8859-1, which holds no Greek.
    error = affPath + ": names no Greek character set";
    return Charset::Unknown;
}

// ISO 8859-7 and code page 1253 place every Greek letter alike but capital alpha with tonos.
std::string FromIsoGreek(std::string word) {
    for (char& c : word) {
        if (static_cast<unsigned char>(c) == 0xB6) c = '\xA2';
    }
    return word;
}

}  // namespace

bool SpellingDictionary::ReadGreek(const std::string& dicPath, std::string& error) {
    const std::string affPath =
        (dicPath.ends_with(".dic") ? dicPath.substr(0, dicPath.size() - 4) : dicPath) + ".aff";
    const Charset charset = CharsetOf(affPath, error);
    if (charset == Charset::Unknown) return false;
    std::ifstream dic(dicPath, std::ios::binary);
    if (!dic) {
        error = dicPath + ": cannot be read";
        return false;
    }
    std::vector<std::string> words;
    std::string line;
    std::getline(dic, line);  // the count, only a hint of the size
    while (std::getline(dic, line)) {
        // The word ends at its flags (an escaped slash aside, which no Greek word has), a tab
        // (morphological fields) or the line's end.
        const size_t end = line.find_first_of("/\t\r");
        std::string word = line.substr(0, end);
        if (word.empty()) continue;
        if (charset == Charset::Iso8859Greek) {
            words.push_back(FromIsoGreek(std::move(word)));
        } else {
            std::string bytes;
            if (ToCodePage(word, kGreek, bytes)) words.push_back(std::move(bytes));
        }
    }
    words_ = std::move(words);
    return true;
}

}  // namespace mondaro
