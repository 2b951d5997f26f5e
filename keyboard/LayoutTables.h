#pragma once

namespace mondaro {

// The emulated layouts' characters. Every value is a byte of the layout's code page (1252 for
// the US layouts, 1253 for Greek); 0 means the key produces nothing. `upper` selects the upper
// row of a table.

// The row of a digit or punctuation key in the punctuation tables, by scan code; -1 for
// another key.
int PunctuationRow(int scanCode);
inline constexpr int kPunctuationKeys = 22;

int Us101Punctuation(int row, bool upper);
int AltGrPunctuation(int row, bool upper);
int GreekPunctuation(int row, bool upper);

// Letter keys by virtual key 'A' to 'Z'; 0 for any other key.
int AltGrLetter(int virtualKey, bool upper);
int GreekLetter(int virtualKey, bool upper);

// US-International dead keys: 1 grave, 2 acute, 3 circumflex, 4 tilde, 5 diaeresis.
enum UsDeadKey { kGrave = 1, kAcute, kCircumflex, kTilde, kDiaeresis };
// The accented vowel A, E, I, O or U; 0 where the accent has no such letter.
int AccentedVowel(int virtualKey, int deadKey, bool upper);
int UsDeadKeySpacing(int deadKey);

// Greek dead keys: 1 dialytika with tonos, 2 tonos, 3 dialytika.
enum GreekDeadKey { kDialytikaTonos = 1, kTonos, kDialytika };
int GreekAccented(int virtualKey, int deadKey, bool upper);
int GreekDeadKeySpacing(int deadKey);

}  // namespace mondaro
