#include "KeyTranslators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KeyboardEmulation.h"
#include "KeyboardMessages.h"
#include "VirtualKeys.h"

using namespace mondaro;

namespace {

// Scan codes of the keys the cases strike (US positions).
constexpr int kScanGrave = 0x29, kScan1 = 0x02, kScan6 = 0x07, kScanMinus = 0x0C,
              kScanSemicolon = 0x27, kScanApostrophe = 0x28, kScan102 = 0x56;

// States belong to a single press. Shift given with one stroke does not carry over to the next, so
// a sequence names it again wherever it still holds.
constexpr KeyStates kPlain{};
constexpr KeyStates kShift{.shift = true};
constexpr KeyStates kCaps{.capsLock = true};
constexpr KeyStates kCapsShift{.shift = true, .capsLock = true};
constexpr KeyStates kCtrl{.ctrl = true};
constexpr KeyStates kRightAltDown{.rightAlt = true};

// The defaults make a plain key-down with scan code 0, which is enough for keys found by their
// virtual key. Punctuation and digit cases give the scan code as well.
struct Press {
    int virtualKey;
    int scanCode = 0;
    KeyStates states = kPlain;
    KeyMessage message = KeyMessage::KeyDown;
};

// Some keys of the sequences, by what they are on a US keyboard.
const Press kAltGr{vk::kMenu, 0x38, kRightAltDown};
// Differs from kAltGr only in the rightAlt state; virtual key and scan code are the same for both
// Alt keys.
const Press kLeftAlt{vk::kMenu, 0x38, kPlain};
const Press kAltUp{vk::kMenu, 0x38, kPlain, KeyMessage::KeyUp};
const Press kSpace{vk::kSpace, 0x39};
const Press kSemicolon{vk::kOem1, kScanSemicolon};
const Press kApostrophe{vk::kOem7, kScanApostrophe};

// A letter's virtual key is its capital ASCII code, so 'A' stands for the key and the states
// decide between "a" and "A".
Press Letter(char letter, KeyStates states = kPlain) {
    return {letter, 0, states};  // letters go by virtual key alone
}

// The characters a sequence of strokes types, each stroke's characters one after the other.
template <typename Translate>
std::string Typed(const std::vector<Press>& presses, Translate translate) {
    std::string typed;
    for (const Press& press : presses) {
        const Translation translation =
            translate(KeyStroke{press.message, press.virtualKey, press.scanCode}, press.states);
        // Forwarded key-downs are in sent too and must be left out: the Z key sends KeyDown 'Z'
        // and Char 'z', and only "z" was typed. Each character is kept as a single byte.
        for (const KeyOutput& output : translation.sent)
            if (output.message == KeyMessage::Char) typed += static_cast<char>(output.code);
    }
    return typed;
}

struct Case {
    const char* name;
    std::vector<Press> presses;
    // Expected bytes in the layout's Windows code page, not UTF-8: \xE9 is é in code page 1252,
    // and \xDC is ά in 1253.
    std::string typed;
};

void RunCases(const std::vector<Case>& cases, EmulatedLayout layout) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so a dead key or AltGr left over from one cannot spoil the
        // next. The lambda holds it by reference, which lets it last from stroke to stroke within
        // a case.
        TranslatorState state;
        auto translate = [&](const KeyStroke& stroke, const KeyStates& states) {
            switch (layout) {
                case EmulatedLayout::UsInternational:
                    return TranslateUsInternational(stroke, states, state);
                case EmulatedLayout::Greek:
                    return TranslateGreek(stroke, states, state);
                default:
                    // US 101 gets no TranslatorState: a stroke's result does not hang on the
                    // strokes before it.
                    return TranslateUs101(stroke, states);
            }
        };
        EXPECT_EQ(Typed(c.presses, translate), c.typed);
    }
}

}  // namespace

// Letters follow the virtual key, punctuation the scan code: the sharp s key arrives as kOem4 but
// types "-" because it sits at scan code 0x0C. Caps Lock acts as Shift on the digits as well, so
// both together give "a1". The clipboard keys type the letter's place in the alphabet as a control
// code: C is the 3rd letter, hence \x03, and V the 22nd, hence \x16.
TEST(Us101Translator, TypesTheUsLayoutWhateverTheSystemLayout) {
    RunCases(
        {
            // On a German keyboard the key labelled Z sits where US has Y; the active layout
            // gives it the letter Z, and that is what counts for letters.
            {"German Z key", {{'Z', 0x15}}, "z"},
            {"German sharp s key types minus", {{vk::kOem4, kScanMinus}}, "-"},
            {"German O umlaut key types semicolon", {{vk::kOem3, kScanSemicolon}}, ";"},
            {"Shift gives the capital", {Letter('A', kShift)}, "A"},
            {"Caps Lock gives the upper row of digits too", {{'1', kScan1, kCaps}}, "!"},
            {"Caps Lock and Shift cancel",
             {Letter('A', kCapsShift), {'1', kScan1, kCapsShift}},
             "a1"},
            {"102nd key", {{vk::kOem102, kScan102}}, "\\"},
            {"space is its own code", {kSpace}, " "},
            {"keypad digit and operator", {{vk::kNumpad0 + 7}, {vk::kAdd}}, "7+"},
            {"Backspace and Tab send their characters", {{vk::kBack}, {vk::kTab}}, "\x08\x09"},
            {"function, navigation and modifier keys type nothing",
             {{vk::kF1 + 9}, {vk::kLeft}, {vk::kShift}, {vk::kDelete}},
             ""},
            {"clipboard keys",
             {Letter('C', kCtrl), Letter('V', kCtrl), Letter('X', kCtrl)},
             "\x03\x16\x18"},
            {"other Ctrl letters type no letter", {Letter('A', kCtrl), Letter('Z', kCtrl)}, ""},
        },
        EmulatedLayout::Us101);
}

TEST(Us101Translator, ForwardsTheKeyDownFirstAndLeavesOtherMessages) {
    const Translation z = TranslateUs101({KeyMessage::KeyDown, 'Z', 0x15}, kPlain);
    EXPECT_TRUE(z.consumed);
    // Comparing whole vectors fixes order and count as well: first the key-down with the virtual
    // key 'Z' (0x5A), then the character 'z' (0x7A), and nothing more.
    EXPECT_EQ(z.sent,
              (std::vector<KeyOutput>{{KeyMessage::KeyDown, 'Z'}, {KeyMessage::Char, 'z'}}));

    // The system layout's own characters never arrive; key-ups and Alt strokes are the
    // toolkit's.
    EXPECT_TRUE(TranslateUs101({KeyMessage::Char, 'y', 0}, kPlain).consumed);
    EXPECT_TRUE(TranslateUs101({KeyMessage::DeadChar, '^', 0}, kPlain).consumed);
    EXPECT_FALSE(TranslateUs101({KeyMessage::KeyUp, 'Z', 0x15}, kPlain).consumed);
    // An Alt stroke is left alone here, whereas the Greek translator consumes the same message.
    EXPECT_FALSE(TranslateUs101({KeyMessage::SysKeyDown, 'F', 0x21}, kPlain).consumed);
}

// A dead key types nothing by itself but waits in the state for the next character. That one may
// combine with it (apostrophe, E gives é), bring it out as a character of its own (tilde, C gives
// "~c") or make it vanish (tilde, E gives "e"). The AltGr layer is kept in the state too: the
// strokes after kAltGr carry no rightAlt, yet 5 types \x80, the euro sign, until the Alt key-up
// ends the layer.
TEST(UsInternationalTranslator, CombinesDeadKeysAndTypesTheAltGrLayer) {
    const Press shiftApostrophe{vk::kOem7, kScanApostrophe, kShift};
    // The German O umlaut key has this virtual key too, so the scan code 0x29 is what makes it the
    // grave key.
    const Press tilde{vk::kOem3, kScanGrave, kShift};
    RunCases(
        {
            {"apostrophe then E", {kApostrophe, Letter('E')}, "\xE9"},
            {"apostrophe then Shift E", {kApostrophe, Letter('E', kShift)}, "\xC9"},
            {"apostrophe then AltGr E takes the AltGr layer",
             {kApostrophe, kAltGr, Letter('E')},
             "\xE9"},
            {"apostrophe then AltGr J gives the apostrophe alone",
             {kApostrophe, kAltGr, Letter('J')},
             "'"},
            {"Shift apostrophe then O", {shiftApostrophe, Letter('O')}, "\xF6"},
            {"Shift grave then N", {tilde, Letter('N')}, "\xF1"},
            {"Shift grave then C is a tilde and c", {tilde, Letter('C')}, "~c"},
            {"tilde has no E: the letter alone", {tilde, Letter('E')}, "e"},
            {"apostrophe then space", {kApostrophe, kSpace}, "'"},
            {"grave then A", {{vk::kOem3, kScanGrave}, Letter('A')}, "\xE0"},
            {"Shift 6 then U", {{'6', kScan6, kShift}, Letter('U')}, "\xFB"},
            {"acute C follows Shift, not Caps Lock",
             {kApostrophe, Letter('C', kCaps), kApostrophe, Letter('C', kShift)},
             "\xE7\xC7"},
            {"acute Y", {kApostrophe, Letter('Y')}, "\xFD"},
            {"a dead key waits over Shift",
             {kApostrophe, {vk::kShift, 0x2A, kShift}, Letter('A', kShift)},
             "\xC1"},
            {"AltGr Q", {kAltGr, Letter('Q')}, "\xE4"},
            {"AltGr B gives nothing", {kAltGr, Letter('B')}, ""},
            {"AltGr digit and its upper row",
             {kAltGr, {'5', 0x06}, {'1', kScan1, kShift}},
             "\x80\xB9"},
            {"AltGr space gives nothing", {kAltGr, kSpace}, ""},
            {"AltGr ends with the Alt key-up", {kAltGr, kAltUp, Letter('Q')}, "q"},
            {"left Alt is no AltGr", {kLeftAlt, Letter('Q')}, "q"},
            {"without AltGr the US keys", {Letter('Q'), {'1', kScan1, kShift}}, "q!"},
        },
        EmulatedLayout::UsInternational);
}

TEST(GreekTranslator, TypesGreekWithTonosAndDialytika) {
    const Press shiftSemicolon{vk::kOem1, kScanSemicolon, kShift};
    const Press altGrSemicolon{vk::kOem1, kScanSemicolon, kRightAltDown};
    RunCases(
        {
            {"semicolon then A", {kSemicolon, Letter('A')}, "\xDC"},
            {"semicolon then Shift A", {kSemicolon, Letter('A', kShift)}, "\xA2"},
            {"Shift semicolon then I", {shiftSemicolon, Letter('I')}, "\xFA"},
            {"AltGr semicolon then Y", {kAltGr, altGrSemicolon, Letter('Y')}, "\xE0"},
            {"semicolon then T is a tonos and tau", {kSemicolon, Letter('T')}, "\xB4\xF4"},
            {"semicolon then space", {kSemicolon, kSpace}, "\xB4"},
            {"semicolon twice", {kSemicolon, kSemicolon}, "\xB4\xB4"},
            {"letters",
             {Letter('W'), Letter('W', kShift), Letter('Q'), Letter('U', kCaps)},
             "\xF2\xD3;\xC8"},
            {"Caps Lock gives the upper row of digits too", {{'1', kScan1, kCaps}}, "!"},
            {"102nd key gives nothing", {{vk::kOem102, kScan102}}, ""},
            {"space", {kSpace}, " "},
        },
        EmulatedLayout::Greek);
}

TEST(GreekTranslator, ForwardsSystemKeysAsKeyDowns) {
    TranslatorState state;
    const Translation alpha = TranslateGreek({KeyMessage::SysKeyDown, 'A', 0x1E}, kPlain, state);
    EXPECT_TRUE(alpha.consumed);
    // The SysKeyDown goes out as an ordinary KeyDown with the same virtual key. Only the first
    // output is compared, so the test leaves open what follows it.
    EXPECT_EQ(alpha.sent.front(), (KeyOutput{KeyMessage::KeyDown, 'A'}));
    EXPECT_FALSE(TranslateGreek({KeyMessage::KeyUp, 'A', 0x1E}, kPlain, state).consumed);
    EXPECT_TRUE(TranslateGreek({KeyMessage::SysChar, 'a', 0}, kPlain, state).consumed);
}

TEST(KeyboardEmulation, StandsAsideWhereTheSystemHasTheLayout) {
    struct Row {
        int mode;
        const char* layout;
        EmulatedLayout expected;
    };
    // The layout names are matched differently per mode. US 101 stands aside for 00000409 and
    // 00010409 alike, Greek for 00000408 but not for 00020408, and US International is emulated
    // even over 00010409.
    const Row rows[] = {
        {0, "00000407", EmulatedLayout::Us101},  // the initial mode: US 101 on
        {0, "00000409", EmulatedLayout::None},
        {0, "00010409", EmulatedLayout::None},
        {0, "", EmulatedLayout::None},  // no layout services
        {UM_KEYBOARD_ENGLISH_INTERNATIONAL, "00000409", EmulatedLayout::UsInternational},
        {UM_KEYBOARD_ENGLISH_INTERNATIONAL, "00010409", EmulatedLayout::UsInternational},
        {UM_KEYBOARD_GREEK, "00000409", EmulatedLayout::Greek},
        {UM_KEYBOARD_GREEK, "00020408", EmulatedLayout::Greek},
        {UM_KEYBOARD_GREEK, "00000408", EmulatedLayout::None},
        {UM_KEYBOARD_OFF, "00000407", EmulatedLayout::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.layout) + " after message " + std::to_string(row.mode));
        KeyboardEmulation emulation;
        // Mode 0 is no message but marks a row that tests the emulation as constructed.
        if (row.mode != 0) {
            EXPECT_TRUE(emulation.OnModeMessage(row.mode));
        }
        EXPECT_EQ(emulation.LayoutFor(row.layout), row.expected);
    }
}

TEST(KeyboardEmulation, ModeMessagesApplyInTheirOrder) {
    KeyboardEmulation emulation;
    // A message that is no mode message is refused with false, and the object stays usable for the
    // ones that follow.
    EXPECT_FALSE(emulation.OnModeMessage(WM_USER + 8));
    for (int message : {UM_KEYBOARD_ENGLISH_INTERNATIONAL, UM_KEYBOARD_GREEK, UM_KEYBOARD_OFF})
        emulation.OnModeMessage(message);
    // The last of the three messages was Off, and it wins over the languages set before it.
    EXPECT_EQ(emulation.LayoutFor("00000407"), EmulatedLayout::None);
    // Switching on again keeps the language of the last language message; Greek leaves the
    // English variant as it was.
    emulation.OnModeMessage(UM_KEYBOARD_GREEK);
    EXPECT_EQ(emulation.LayoutFor("00000407"), EmulatedLayout::Greek);
    // Set by the international message at the start; neither Greek nor Off has reset it.
    EXPECT_EQ(emulation.internationalVariant, 1);
    emulation.OnModeMessage(UM_KEYBOARD_ENGLISH_US);
    EXPECT_EQ(emulation.LayoutFor("00000407"), EmulatedLayout::Us101);
}

TEST(KeyboardEmulation, AModeMessageKeepsAPendingDeadKey) {
    KeyboardEmulation emulation;
    emulation.OnModeMessage(UM_KEYBOARD_GREEK);
    // The result is dropped because only the effect on the state counts: the tonos is now pending
    // inside the emulation.
    emulation.Translate({KeyMessage::KeyDown, vk::kOem1, kScanSemicolon}, kPlain, "00000407");
    emulation.OnModeMessage(UM_KEYBOARD_GREEK);
    const Translation alpha =
        emulation.Translate({KeyMessage::KeyDown, 'A', 0x1E}, kPlain, "00000407");
    // back() is the character, since the key-down is sent ahead of it. Had the second mode message
    // cleared the tonos, this would be a plain alpha, 0xE1, and not ά, 0xDC.
    EXPECT_EQ(alpha.sent.back(), (KeyOutput{KeyMessage::Char, 0xDC}));
}

TEST(KeyboardEmulation, LeavesFocusDialogKeysAndShortcutsToTheToolkit) {
    constexpr KeyStates kAlt{.alt = true};
    constexpr KeyStates kCtrlAlt{.ctrl = true, .alt = true};
    constexpr KeyStates kAltGrLetter{.alt = true, .rightAlt = true};
    struct Row {
        const char* name;
        Press press;
        bool left;
    };
    const Row rows[] = {
        {"Tab", {vk::kTab, 0x0F}, true},
        {"Shift+Tab", {vk::kTab, 0x0F, kShift}, true},
        {"Ctrl+Tab", {vk::kTab, 0x0F, kCtrl}, true},
        {"Enter", {vk::kReturn, 0x1C}, true},
        {"Escape", {vk::kEscape, 0x01}, true},
        {"Ctrl+D", Letter('D', kCtrl), true},
        {"Alt+D", Letter('D', kAlt), true},
        {"Ctrl+comma", {vk::kOemComma, 0x33, kCtrl}, true},
        {"a letter", Letter('D'), false},
        {"Shift and a letter", Letter('D', kShift), false},
        {"AltGr and a letter", Letter('E', kAltGrLetter), false},
        {"Ctrl+Alt and a letter (AltGr)", Letter('E', kCtrlAlt), false},
        {"the Alt key itself", kLeftAlt, false},
        {"the AltGr key itself", kAltGr, false},
        {"Backspace", {vk::kBack, 0x0E}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const KeyStroke stroke{row.press.message, row.press.virtualKey, row.press.scanCode};
        EXPECT_EQ(LeftToToolkit(stroke, row.press.states), row.left);
        // Under every emulated layout: nothing typed, the toolkit has the key.
        KeyboardEmulation emulation;
        for (int mode :
             {UM_KEYBOARD_ENGLISH_US, UM_KEYBOARD_ENGLISH_INTERNATIONAL, UM_KEYBOARD_GREEK}) {
            emulation.OnModeMessage(mode);
            if (row.left) {
                EXPECT_FALSE(emulation.Translate(stroke, row.press.states, "00000407").consumed);
            }
        }
    }
}
