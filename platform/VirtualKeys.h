#pragma once

#include <QString>
#include <Qt>

namespace mondaro {

// Virtual-key codes: the keyboard's own numbering of keys, independent of the characters the
// active layout gives them. Letters and digits are their capital ASCII codes.
namespace vk {
inline constexpr int kBack = 0x08;
inline constexpr int kTab = 0x09;
inline constexpr int kClear = 0x0C;
inline constexpr int kReturn = 0x0D;
inline constexpr int kShift = 0x10;
inline constexpr int kControl = 0x11;
inline constexpr int kMenu = 0x12;  // Alt
inline constexpr int kPause = 0x13;
inline constexpr int kCapital = 0x14;  // Caps Lock
inline constexpr int kEscape = 0x1B;
inline constexpr int kSpace = 0x20;
inline constexpr int kPrior = 0x21;
inline constexpr int kNext = 0x22;
inline constexpr int kEnd = 0x23;
inline constexpr int kHome = 0x24;
inline constexpr int kLeft = 0x25;
inline constexpr int kUp = 0x26;
inline constexpr int kRight = 0x27;
inline constexpr int kDown = 0x28;
inline constexpr int kSnapshot = 0x2C;  // Print Screen
inline constexpr int kInsert = 0x2D;
inline constexpr int kDelete = 0x2E;
inline constexpr int kLWin = 0x5B;
inline constexpr int kRWin = 0x5C;
inline constexpr int kApps = 0x5D;
inline constexpr int kNumpad0 = 0x60;  // to 0x69
inline constexpr int kMultiply = 0x6A;
inline constexpr int kAdd = 0x6B;
inline constexpr int kSubtract = 0x6D;
inline constexpr int kDecimal = 0x6E;
inline constexpr int kDivide = 0x6F;
inline constexpr int kF1 = 0x70;  // to F12, 0x7B
inline constexpr int kF12 = 0x7B;
inline constexpr int kNumLock = 0x90;
inline constexpr int kScroll = 0x91;
inline constexpr int kOem1 = 0xBA;  // semicolon
inline constexpr int kOemPlus = 0xBB;
inline constexpr int kOemComma = 0xBC;
inline constexpr int kOemMinus = 0xBD;
inline constexpr int kOemPeriod = 0xBE;
inline constexpr int kOem2 = 0xBF;  // slash
inline constexpr int kOem3 = 0xC0;  // grave accent
inline constexpr int kOem4 = 0xDB;  // left bracket
inline constexpr int kOem5 = 0xDC;  // backslash
inline constexpr int kOem6 = 0xDD;  // right bracket
inline constexpr int kOem7 = 0xDE;  // apostrophe
inline constexpr int kOem102 = 0xE2;
}  // namespace vk

// The US letter at a scan code ('A' to 'Z'), 0 for a key that is not a letter there.
int UsLetterAtScanCode(int scanCode);

// A key event's virtual-key code. `layoutLetter` is the letter the active layout gives the key
// at its base level ('A' to 'Z', or 0 when that is not a Latin letter): a letter key is that
// letter, else the US letter at its position; keys of fixed meaning follow the toolkit's key;
// digits and punctuation follow their US position. 0 when the key has no code.
int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, int scanCode, int layoutLetter);

// The toolkit's key of `virtualKey` on a US keyboard (letters, digits, punctuation, space,
// arrows, Ctrl and the keys fed in as real strokes); Qt::Key_unknown for any other.
int QtKeyOfVirtualKey(int virtualKey);

// The text the toolkit gives a stroke of Escape, Tab, Enter, Backspace or Delete; empty for
// any other key.
QString TextOfVirtualKey(int virtualKey);

}  // namespace mondaro
