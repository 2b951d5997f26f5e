#pragma once

#include <string>

#include "TranslationRecord.h"

namespace mondaro {

// What the Main word list page needs from the main window. The main window implements it;
// tests give the page a fake.
class WordListHost {
public:
    virtual ~WordListHost() = default;

    // Fills the translation view from the record.
    virtual void ShowTranslation(const TranslationRecord& record) = 0;
    // Shows the pronunciation of the entry whose translation follows (0: none). A host without a
    // place for it ignores it.
    virtual void ShowPronunciation(int /*entry*/) {}
    // The tab the main window's tab control shows (0 Main, 1 Filtered, 2 Query).
    virtual int CurrentTab() const = 0;

    // The entry combo box's history list: item count, item bytes, insertion as item 0.
    virtual int HistoryCount() const = 0;
    virtual std::string HistoryItem(int index) const = 0;
    virtual void InsertHistoryItem(const std::string& headword) = 0;

    // The Filtered page's AddWord; it ignores a headword equal to its list's last item.
    virtual void AddToFiltered(const std::string& headword) = 0;

    // The current direction's language codes.
    virtual int SourceLanguage() const = 0;
    virtual int TargetLanguage() const = 0;
};

}  // namespace mondaro
