#pragma once

#include <QRect>

#include "KeyboardServices.h"
#include "PanelKeyTable.h"

namespace mondaro {

// The on-screen keyboard's decisions, as plain functions of the panel's state. cx, cy is the
// centre of the panel, where the middle of the 240 x 80 picture goes.

// The key under the point (x, y) of the panel; row -1 when the point is beside the picture.
PanelKeyPosition PanelHitTest(int x, int y, int cx, int cy);

// The key's rectangle on the panel (both parts of Enter are separate keys).
QRect PanelKeyRect(PanelKeyPosition key, int cx, int cy);

// The picture and the layer of characters for a language, case and accent layer.
int PanelPictureId(int language, bool upper, bool accentLayer);
PanelLayer PanelLayerOf(int language, bool accentLayer);

struct PanelLatches {
    bool shiftLatched = false;
    bool capsLatched = false;
    bool accentLayer = false;
    bool upper() const { return shiftLatched != capsLatched; }
};

// What pressing a key of the panel does, one phase (down or up) at a time.
struct PanelKeyEffect {
    bool highlight = false;  // inverted on the down phase, restored on the up phase
    bool redraw = false;     // a latch changed
    int realStroke = 0;      // a key stroke fed into the input (virtual key), 0 none
    int keyMessage = 0;      // a key-down or key-up sent to the focus window, 0 none
    int character = 0;       // then a character sent to it (up phase), 0 none
};

// Applies the key's latches (down phase) and the one-shot Shift (up phase) to `latches`.
PanelKeyEffect PressPanelKey(PanelLatches& latches, int language, PanelKeyPosition key,
                             KeyDirection phase);

// The transition's remaining height after `ticks` timer ticks of 15 pixels each.
inline int TransitionAfterTicks(int remaining, int ticks) {
    return remaining - 15 * ticks;
}

}  // namespace mondaro
