/*
 * Works out, without a widget, which key a point hits, where a key lies, which picture and layer
 * apply and what a click does. The geometry and the key effects read the key table through
 * PanelRow, and the only state changed is the PanelLatches given to PressPanelKey. That function
 * expects a down call and then an up call for the same key: latches flip on the first, while the
 * character and the release of Shift come with the second.
 */
#include "KeyboardPanelRules.h"

#include "Language.h"
#include "PanelPictures.h"

namespace mondaro {

namespace {

// Keys that change the panel's state rather than type.
bool IsStateKey(PanelKeyPosition key) {
    // Letting go of one of these leaves a latched Shift alone; otherwise Shift would lose its
    // latch as soon as its own click ended.
    return key == kPanelCapsLock || key == kPanelShift || key == kPanelLanguage ||
           key == kPanelAccentLayer;
}

}  // namespace

PanelKeyPosition PanelHitTest(int x, int y, int cx, int cy) {
    const int px = x + kPanelPictureWidth / 2 - cx;
    const int py = y + kPanelPictureHeight / 2 - cy;
    // Checked before dividing, since -5 / 16 is 0 and a point just above the picture would count
    // as row 0.
    if (px < 0 || px >= kPanelPictureWidth || py < 0 || py >= kPanelPictureHeight) return {-1, 0};
    const int row = py / kPanelRowHeight;
    int column = 0;
    const auto keys = PanelRow(row);
    // The last key that starts left of the point wins, so a gap belongs to the key before it: in
    // row 1, px 43 lies between Q (26 to 42) and W (from 44) and gives Q.
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].left < px) column = static_cast<int>(i);
    return {row, column};
}

QRect PanelKeyRect(PanelKeyPosition key, int cx, int cy) {
    const auto keys = PanelRow(key.row);
    if (key.column < 0 || key.column >= static_cast<int>(keys.size())) return {};
    const PanelKey& k = keys[static_cast<size_t>(key.column)];
    const int height = key == kPanelEnterUpper ? 16 : key.row == 4 ? 14 : 15;
    return QRect(k.left + cx - kPanelPictureWidth / 2, cy + kPanelRowHeight * key.row - 39, k.width,
                 height);
}

int PanelPictureId(int language, bool upper, bool accentLayer) {
    if (language == kEnglish) return upper ? kPictureEnglishUpper : kPictureEnglishLower;
    if (language == kGreek) {
        constexpr int pictures[] = {kPictureGreekLower, kPictureGreekUpper,
                                    kPictureGreekAccentLower, kPictureGreekAccentUpper};
        // Upper case adds 1 and the accent layer 2, so both together pick index 3,
        // kPictureGreekAccentUpper.
        return pictures[(upper ? 1 : 0) + (accentLayer ? 2 : 0)];
    }
    return kPictureBlankKeyboard;
}

PanelLayer PanelLayerOf(int language, bool accentLayer) {
    if (language == kEnglish) return PanelLayer::English;
    if (language == kGreek) return accentLayer ? PanelLayer::GreekAccent : PanelLayer::Greek;
    return PanelLayer::None;
}

PanelKeyEffect PressPanelKey(PanelLatches& latches, int language, PanelKeyPosition key,
                             KeyDirection phase) {
    PanelKeyEffect effect;
    const auto keys = PanelRow(key.row);
    if (key.column < 0 || key.column >= static_cast<int>(keys.size())) return effect;
    const bool down = phase == KeyDirection::Down;
    effect.highlight = !(key.column == 0 && key.row >= 2) && !(key == kPanelAccentLayer);

    if (down) {
        bool* latch = key == kPanelCapsLock      ? &latches.capsLatched
                      : key == kPanelShift       ? &latches.shiftLatched
                      : key == kPanelAccentLayer ? &latches.accentLayer
                                                 : nullptr;
        if (latch != nullptr) {
            *latch = !*latch;
            effect.redraw = true;
        }
    }

    if (key == kPanelEscape || key == kPanelTab || IsPanelEnter(key)) {
        effect.realStroke = keys[static_cast<size_t>(key.column)].virtualKey;
    } else if (key == kPanelBackspace) {
        // The latch is read before the end of this function clears it, so both phases of a click
        // name the same key.
        effect.realStroke = latches.shiftLatched ? vk::kDelete : vk::kBack;
    } else {
        effect.keyMessage = keys[static_cast<size_t>(key.column)].virtualKey;
        if (!down)
            effect.character =
                PanelCharacter(keys[static_cast<size_t>(key.column)],
                               PanelLayerOf(language, latches.accentLayer), latches.upper());
    }

    // Shift is one-shot: any typing key releases it.
    if (!down && !IsStateKey(key) && (latches.shiftLatched || latches.accentLayer)) {
        latches.shiftLatched = false;
        effect.redraw = true;
    }
    return effect;
}

}  // namespace mondaro
