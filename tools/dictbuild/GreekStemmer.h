#pragma once

#include <string>

struct sb_stemmer;

namespace mondaro {

// The Greek stemmer of the stemming library, on stored words (capitals of code page 1253).
class GreekStemmer {
public:
    GreekStemmer();
    ~GreekStemmer();
    GreekStemmer(const GreekStemmer&) = delete;
    GreekStemmer& operator=(const GreekStemmer&) = delete;

    bool isReady() const { return stemmer_ != nullptr; }
    // The stem in stored form; empty when the word cannot be stemmed.
    std::string Stem(const std::string& storedWord);

private:
    sb_stemmer* stemmer_;
};

}  // namespace mondaro
