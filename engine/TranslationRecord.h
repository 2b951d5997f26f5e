#pragma once

#include <cstddef>
#include <cstdint>

namespace mondaro {

// The translations of one entry, in the fixed layout that the views and the workers read.
struct TranslationRecord {
    static constexpr int kMaxTranslations = 250;
    static constexpr int kTextBytes = 5000;

    uint8_t unused[100];
    int32_t labels[kMaxTranslations];  // label number of translation i
    char texts[kTextBytes];            // NUL-terminated texts, one after another
    int32_t count;                     // number of translations (of labels)
};

static_assert(sizeof(TranslationRecord) == 6104);
static_assert(offsetof(TranslationRecord, labels) == 100);
static_assert(offsetof(TranslationRecord, texts) == 1100);
static_assert(offsetof(TranslationRecord, count) == 6100);

}  // namespace mondaro
