/*
 * Takes a stored word from its code page to UTF-8, through the Snowball stemmer, and back into
 * stored form.
 */
#include "GreekStemmer.h"

#include <libstemmer.h>

#include "CodePageText.h"
#include "DictionaryCompiler.h"
#include "Language.h"

namespace mondaro {

// Null when the library lacks this algorithm or encoding; Stem then returns empty strings.
GreekStemmer::GreekStemmer() : stemmer_(sb_stemmer_new("greek", "UTF_8")) {}

GreekStemmer::~GreekStemmer() {
    if (stemmer_ != nullptr) sb_stemmer_delete(stemmer_);
}

std::string GreekStemmer::Stem(const std::string& storedWord) {
    if (stemmer_ == nullptr) return {};
    const std::string utf8 = FromCodePage(storedWord, kGreek);
    // The stemmer owns this buffer and overwrites it on the next call, so it is copied below.
    const sb_symbol* stem = sb_stemmer_stem(
        stemmer_, reinterpret_cast<const sb_symbol*>(utf8.data()), static_cast<int>(utf8.size()));
    if (stem == nullptr) return {};
    std::string bytes;
    if (!ToCodePage(std::string(reinterpret_cast<const char*>(stem),
                                static_cast<size_t>(sb_stemmer_length(stemmer_))),
                    kGreek, bytes))
        return {};
    return DictionaryCompiler::StoredForm(bytes, kGreek);
}

}  // namespace mondaro
