#pragma once

#include <string>
#include <vector>

namespace mondaro {

// The translation of a free text: translations are in the target language's code page, words
// copied as typed in the source language's, so each run of bytes keeps its language and is
// converted with it.
class SourceTextOutput {
public:
    struct Run {
        std::string bytes;
        int language;
    };

    // Adds bytes of `language` at the end, joining them to the last run of the same language.
    void Append(const std::string& bytes, int language) {
        if (bytes.empty()) return;
        if (runs_.empty() || runs_.back().language != language)
            runs_.push_back({bytes, language});
        else
            runs_.back().bytes += bytes;
    }

    const std::vector<Run>& runs() const { return runs_; }

    // All bytes one after another, whatever their language.
    std::string Bytes() const {
        std::string bytes;
        for (const Run& run : runs_)
            bytes += run.bytes;
        return bytes;
    }

private:
    std::vector<Run> runs_;
};

}  // namespace mondaro
