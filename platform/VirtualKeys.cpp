/*
 * Translates between the toolkit's keys, scan codes and virtual-key codes with constant tables and
 * no other state. VirtualKeyOf tries its sources in a fixed order, from the keypad and the keys of
 * fixed meaning through the layout's letter to the US position, and the first match wins.
 * QtKeyOfVirtualKey goes the other way and reads the fixed table backwards, so the order of that
 * table's rows matters as well.
 */
#include "VirtualKeys.h"

#include <array>
#include <string_view>
#include <utility>

namespace mondaro {

namespace {

// Keys whose meaning does not depend on the layout, by the toolkit's key.
constexpr std::pair<int, int> kFixedKeys[] = {
    {Qt::Key_Backspace, vk::kBack},    {Qt::Key_Tab, vk::kTab},
    {Qt::Key_Backtab, vk::kTab},       {Qt::Key_Clear, vk::kClear},
    {Qt::Key_Return, vk::kReturn},     {Qt::Key_Enter, vk::kReturn},
    {Qt::Key_Shift, vk::kShift},       {Qt::Key_Control, vk::kControl},
    {Qt::Key_Alt, vk::kMenu},          {Qt::Key_AltGr, vk::kMenu},
    {Qt::Key_Pause, vk::kPause},       {Qt::Key_CapsLock, vk::kCapital},
    {Qt::Key_Escape, vk::kEscape},     {Qt::Key_Space, vk::kSpace},
    {Qt::Key_PageUp, vk::kPrior},      {Qt::Key_PageDown, vk::kNext},
    {Qt::Key_End, vk::kEnd},           {Qt::Key_Home, vk::kHome},
    {Qt::Key_Left, vk::kLeft},         {Qt::Key_Up, vk::kUp},
    {Qt::Key_Right, vk::kRight},       {Qt::Key_Down, vk::kDown},
    {Qt::Key_Print, vk::kSnapshot},    {Qt::Key_Insert, vk::kInsert},
    {Qt::Key_Delete, vk::kDelete},     {Qt::Key_Meta, vk::kLWin},
    {Qt::Key_Super_L, vk::kLWin},      {Qt::Key_Super_R, vk::kRWin},
    {Qt::Key_Menu, vk::kApps},         {Qt::Key_NumLock, vk::kNumLock},
    {Qt::Key_ScrollLock, vk::kScroll},
};

// Keys of the numeric keypad (the toolkit marks them with the keypad modifier).
constexpr std::pair<int, int> kKeypadKeys[] = {
    {Qt::Key_Asterisk, vk::kMultiply}, {Qt::Key_Plus, vk::kAdd},
    {Qt::Key_Minus, vk::kSubtract},    {Qt::Key_Period, vk::kDecimal},
    {Qt::Key_Comma, vk::kDecimal},     {Qt::Key_Slash, vk::kDivide},
};

// Digits and punctuation by their US position, scan code to virtual key.
constexpr std::pair<int, int> kPositionKeys[] = {
    {0x29, vk::kOem3},    {0x02, '1'},         {0x03, '2'},           {0x04, '3'},
    {0x05, '4'},          {0x06, '5'},         {0x07, '6'},           {0x08, '7'},
    {0x09, '8'},          {0x0A, '9'},         {0x0B, '0'},           {0x0C, vk::kOemMinus},
    {0x0D, vk::kOemPlus}, {0x1A, vk::kOem4},   {0x1B, vk::kOem6},     {0x2B, vk::kOem5},
    {0x27, vk::kOem1},    {0x28, vk::kOem7},   {0x33, vk::kOemComma}, {0x34, vk::kOemPeriod},
    {0x35, vk::kOem2},    {0x56, vk::kOem102},
};

// The US characters of the punctuation keys, virtual key to the toolkit's key.
constexpr std::pair<int, int> kUsPunctuation[] = {
    {vk::kOem1, Qt::Key_Semicolon},   {vk::kOemPlus, Qt::Key_Equal},
    {vk::kOemComma, Qt::Key_Comma},   {vk::kOemMinus, Qt::Key_Minus},
    {vk::kOemPeriod, Qt::Key_Period}, {vk::kOem2, Qt::Key_Slash},
    {vk::kOem3, Qt::Key_QuoteLeft},   {vk::kOem4, Qt::Key_BracketLeft},
    {vk::kOem5, Qt::Key_Backslash},   {vk::kOem6, Qt::Key_BracketRight},
    {vk::kOem7, Qt::Key_Apostrophe},  {vk::kOem102, Qt::Key_Backslash},
};

// The three letter rows of the US layout, from their first scan code.
constexpr std::array<std::pair<int, const char*>, 3> kLetterRows = {{
    {0x10, "QWERTYUIOP"},
    {0x1E, "ASDFGHJKL"},
    {0x2C, "ZXCVBNM"},
}};

// The first matching row wins. Zero means no match, so a table searched here cannot use 0 as a
// result.
int Lookup(const auto& table, int key) {
    for (const auto& [from, to] : table)
        if (from == key) return to;
    return 0;
}

}  // namespace

int UsLetterAtScanCode(int scanCode) {
    for (const auto& [first, letters] : kLetterRows) {
        const std::string_view row(letters);
        // Scan code 0x12 is 2 past the start of the first row and gives 'E'. 0x1A lies behind that
        // row's ten letters and before 0x1E, so it matches no row and gives 0.
        if (scanCode >= first && scanCode < first + static_cast<int>(row.size()))
            return row[static_cast<size_t>(scanCode - first)];
    }
    return 0;
}

int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, int scanCode, int layoutLetter) {
    if (modifiers & Qt::KeypadModifier) {
        // A keypad 7 gives 0x60 + 7 = 0x67. A keypad key that reports Home or Enter matches
        // neither test here and gets its code from the fixed keys below.
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return vk::kNumpad0 + (qtKey - Qt::Key_0);
        if (const int key = Lookup(kKeypadKeys, qtKey)) return key;
    }
    // The toolkit's key goes before the position: if a layout puts Escape on the key at 0x1E, the
    // result is Escape and not 'A'.
    if (const int key = Lookup(kFixedKeys, qtKey)) return key;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return vk::kF1 + (qtKey - Qt::Key_F1);
    // On a French layout the key at 0x10 has the letter 'A', which must win over the 'Q' of its US
    // position.
    if (layoutLetter >= 'A' && layoutLetter <= 'Z') return layoutLetter;
    // A layout without a Latin letter on the key passes 0 and lands here: the key at 0x10 then
    // gives 'Q'.
    if (const int letter = UsLetterAtScanCode(scanCode)) return letter;
    // The position makes the code independent of Shift: Shift+2 may arrive as Key_At, but scan
    // code 0x03 still gives '2'.
    if (const int key = Lookup(kPositionKeys, scanCode)) return key;
    // Without a scan code (a stroke the toolkit made up) the toolkit's key is all there is.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    return 0;
}

int QtKeyOfVirtualKey(int virtualKey) {
    // Letters and digits have the same numbers in both systems, the capital ASCII codes.
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return virtualKey;
    // Where several toolkit keys share a code, the earlier row is the answer: kTab gives Key_Tab
    // rather than Key_Backtab, and kMenu gives Key_Alt rather than Key_AltGr. Reordering the table
    // would change these results.
    for (const auto& [qtKey, key] : kFixedKeys)
        if (key == virtualKey) return qtKey;
    // This table holds the virtual key first, so the pair is unpacked the other way round. Codes
    // of the numeric keypad and the function keys are in neither table and end as Key_unknown.
    for (const auto& [key, qtKey] : kUsPunctuation)
        if (key == virtualKey) return qtKey;
    return Qt::Key_unknown;
}

QString TextOfVirtualKey(int virtualKey) {
    switch (virtualKey) {
        case vk::kEscape:
        case vk::kTab:
        case vk::kReturn:
        case vk::kBack:
            // For these four the virtual-key code is also the ASCII control character, such as
            // 0x1B for Escape. Delete needs its own case because its code 0x2E is a full stop in
            // ASCII.
            return QString(QChar(virtualKey));
        case vk::kDelete:
            return QString(QChar(0x7F));
        default:
            return {};
    }
}

}  // namespace mondaro
