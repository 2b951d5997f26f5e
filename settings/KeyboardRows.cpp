/*
 * Decides from plain values which keyboard mode message a source language needs and where a row's
 * controls go. Both queries on a language find its row through RowOf.
 */
#include "KeyboardRows.h"

#include "KeyboardMessages.h"
#include "Language.h"

namespace mondaro {

// Code 0 marks a row without a language, so looking it up gives -1 and not the first empty row.
int KeyboardRows::RowOf(int code) const {
    for (size_t row = 0; row < language.size(); ++row)
        if (language[row] == code && code != 0) return static_cast<int>(row);
    return -1;
}

int KeyboardModeMessage(const KeyboardRows& rows, int sourceLanguage) {
    const int row = rows.RowOf(sourceLanguage);
    if (row < 0) return 0;
    const int choice = rows.choice[static_cast<size_t>(row)];
    if (choice == 0) return UM_KEYBOARD_OFF;
    if (sourceLanguage == kEnglish) {
        if (choice == 1) return UM_KEYBOARD_ENGLISH_US;
        if (choice == 2) return UM_KEYBOARD_ENGLISH_INTERNATIONAL;
    } else if (sourceLanguage == kGreek && choice == 1) {
        return UM_KEYBOARD_GREEK;
    }
    return 0;
}

int IsEmulationOff(const KeyboardRows& rows, int language) {
    const int row = rows.RowOf(language);
    if (row < 0) return -1;
    return rows.choice[static_cast<size_t>(row)] == 0 ? 1 : 0;
}

RowPlacement PlaceKeyboardRow(const QRect& combo, const QRect& label, bool rightToLeft) {
    if (!rightToLeft) return {combo, label};
    QRect mirroredCombo = combo;
    // With a combo box at x 100, 80 wide, and a label at x 10, 60 wide, the combo box moves to 10
    // and the label to 120, so the pair still spans 10 to 179.
    mirroredCombo.moveLeft(label.left());
    QRect mirroredLabel = label;
    mirroredLabel.moveRight(combo.right());
    return {mirroredCombo, mirroredLabel};
}

}  // namespace mondaro
