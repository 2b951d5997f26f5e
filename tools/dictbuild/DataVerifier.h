#pragma once

#include <string>
#include <vector>

#include "BaseFormIndex.h"
#include "DictionaryCompiler.h"

namespace mondaro {

// Reads written data files back through the engine and checks them against what was compiled.
class DataVerifier {
public:
    bool Verify(const std::string& folder, const DictionaryCompiler& compiler,
                const BaseFormIndex& baseForms);

    // One line per failed check (at most a few per kind).
    const std::vector<std::string>& failures() const { return failures_; }
    // How many nearest-word searches the check ran: every word and every beginning of it, in
    // the trees and in the copies of the lists.
    long nearestSearches() const { return nearestSearches_; }

private:
    void Fail(const std::string& what);
    void VerifyLanguage(class Dictionary& dictionary, const DictionaryCompiler& compiler,
                        int index);
    void VerifyWordCaches(const std::string& folder, const DictionaryCompiler& compiler);
    void VerifyBaseForms(class Dictionary& dictionary, const BaseFormIndex& baseForms, int index,
                         int code);

    std::vector<std::string> failures_;
    int failureCount_ = 0;
    long nearestSearches_ = 0;
};

}  // namespace mondaro
