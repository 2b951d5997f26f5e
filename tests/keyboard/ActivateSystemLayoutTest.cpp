/*
 * Runs ActivateSystemLayout on a fake list of installed layouts and looks at which index is active
 * afterwards. The table covers languages with and without a matching layout, and a second test
 * covers an empty list.
 */
#include <gtest/gtest.h>

#include "FakeKeyboardServices.h"
#include "KeyboardEmulation.h"
#include "Language.h"

using namespace mondaro;

TEST(ActivateSystemLayout, ActivatesTheFirstLayoutOfTheLanguage) {
    struct Row {
        const char* name;
        std::vector<std::string> layouts;
        // An index into layouts, as expected is: in the Greek row 2 means 00000408, the third
        // entry.
        int active;
        int language;
        int expected;
    };
    const Row rows[] = {
        // The UK layout (...0809) is no US layout.
        {"English after German", {"00000407", "00000408", "00000809", "00000409"}, 0, kEnglish, 3},
        {"Greek", {"00000407", "00000409", "00000408"}, 0, kGreek, 2},
        {"no English layout: German stays", {"00000407", "00000408"}, 0, kEnglish, 0},
        {"no Greek layout: the active one stays", {"00000407", "00000409"}, 1, kGreek, 1},
        {"another language changes nothing", {"00000407", "00000409"}, 0, 3, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakeKeyboardServices services;
        services.layouts = row.layouts;
        services.active = row.active;
        ActivateSystemLayout(services, row.language);
        EXPECT_EQ(services.active, row.expected);
    }
}

TEST(ActivateSystemLayout, AnEmptyListChangesNothing) {
    FakeKeyboardServices services;
    ActivateSystemLayout(services, kEnglish);
    // The fake records even an index it cannot activate, so an empty record shows that no
    // activation was tried.
    EXPECT_TRUE(services.activations.empty());
}
