#pragma once

#include <string>

#include "TranslationRecord.h"

namespace mondaro {

// What the Filtered and Query pages need from the main window. The main window implements it;
// tests give the pages a fake.
class PageHost {
public:
    virtual ~PageHost() = default;

    // Fills the translation view from the record.
    virtual void ShowTranslation(const TranslationRecord& record) = 0;
    // Shows the pronunciation of the entry whose translation follows (0: none). A host without a
    // place for it ignores it.
    virtual void ShowPronunciation(int /*entry*/) {}
    // Deletes every row of the translation view.
    virtual void ClearTranslation() = 0;
    // stopRequested := 1: the running worker, whichever it is, stops.
    virtual void RequestStop() = 0;

    // The current direction's language codes.
    virtual int SourceLanguage() const = 0;
    virtual int TargetLanguage() const = 0;
};

class Dictionary;

// Shows the translation of a headword of the source language; a text that is no headword
// empties the translation view. Returns whether it was a headword.
bool ShowHeadwordTranslation(PageHost& host, Dictionary& dictionary, std::string word);

}  // namespace mondaro
