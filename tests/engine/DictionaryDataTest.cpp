#include "DictionaryData.h"

#include <gtest/gtest.h>

using namespace mondaro;

namespace {

// The reader and the compiler share these rules, so a round trip cannot show a wrong one: the
// stored forms are stated here.
TEST(DictionaryData, LabelsAreStoredPlusOneInReverseOrder) {
    EXPECT_EQ(dictdata::StoredLabels({2, 0, 7}), (std::vector<uint32_t>{8, 1, 3}));
    EXPECT_TRUE(dictdata::StoredLabels({}).empty());
    EXPECT_EQ(dictdata::StoredLabel(0x7FFFFFFF), 0x80000000u);
    EXPECT_EQ(dictdata::LabelOf(0x80000000u), 0x7FFFFFFF);
    EXPECT_EQ(dictdata::LabelOf(1), 0);
}

TEST(DictionaryData, OnlyThePartAfterTheFirstSeparatorIsShown) {
    struct Case {
        std::string_view text, shown;
    };
    const Case cases[] = {
        {"AN: ARTICLE", "ARTICLE"},
        {"HOUSE", "HOUSE"},
        {"A: B: C", "B: C"},
        {"A:B", "A:B"},
        {"TRAILING: ", ""},
        {": LEADING", "LEADING"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dictdata::ShownTranslation(c.text), c.shown) << c.text;
}

}  // namespace
