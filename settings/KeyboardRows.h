#pragma once

#include <QRect>

#include <array>

namespace mondaro {

// The three keyboard rows of the Properties dialog: the dictionary language of each row
// (0 for none) and its keyboard choice (the row in its combo box; 0 is "Generic", no
// emulation). The decisions on them are plain functions of these values.
struct KeyboardRows {
    std::array<int, 3> language{};
    std::array<int, 3> choice{};

    // The row of a language, -1 when no row has it.
    int RowOf(int language) const;
};

// The emulation mode message that source language's choice asks for, or 0 for none: a row's
// choice 0 turns emulation off; English 1 is US 101, 2 US-International; Greek 1 is Greek;
// any other choice, and a language without a row, post nothing.
int KeyboardModeMessage(const KeyboardRows& rows, int sourceLanguage);

// 1 when the language's row has choice 0, 0 when it has another, -1 when no row has it.
int IsEmulationOff(const KeyboardRows& rows, int language);

// Where a row's combo box and label go: where they were made, or mirrored for a right-to-left
// interface (the combo box at the label's left edge, the label ending at the combo box's right
// edge, each with its own top, width and height).
struct RowPlacement {
    QRect combo;
    QRect label;
};
RowPlacement PlaceKeyboardRow(const QRect& combo, const QRect& label, bool rightToLeft);

}  // namespace mondaro
