#pragma once

#include <cstring>
#include <string_view>
#include <vector>

#include "TranslationRecord.h"

namespace mondaro {

// One translation of a record: its label number and its text (code-page bytes).
struct TranslationItem {
    int label;
    std::string_view text;
};

// The translations of a record in order, as every reader of a record takes them: at most `count`
// of them and never more than the record holds; a label outside 0 .. labelCount - 1 reads as 0;
// a text ends at its NUL or at the end of the text area.
inline std::vector<TranslationItem> TranslationItems(const TranslationRecord& record,
                                                     int labelCount) {
    std::vector<TranslationItem> items;
    const char* text = record.texts;
    const char* end = record.texts + sizeof record.texts;
    for (int i = 0; i < record.count && i < TranslationRecord::kMaxTranslations && text < end;
         ++i) {
        int label = record.labels[i];
        if (label < 0 || label >= labelCount) label = 0;
        const std::string_view line(text, strnlen(text, size_t(end - text)));
        items.push_back({label, line});
        text += line.size() + 1;
    }
    return items;
}

}  // namespace mondaro
