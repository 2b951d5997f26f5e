#pragma once

#include <QPoint>

#include <vector>

#include "SystemColors.h"
#include "ToolBarButton.h"

namespace mondaro {

// The decisions of a ToolBar as plain functions over its buttons, so that they can be tested
// with values.

// The picture a button shows and where its top-left corner goes: the hot one when hovered or
// latched (one pixel down and right while pressed), else the disabled or the normal one.
struct IconPlacement {
    ButtonIcon icon;
    QPoint topLeft;
};
IconPlacement IconToDraw(const ToolBarButton& button);

// One frame drawn on the button's rectangle shrunk by `inset` on every side.
struct ButtonFrame {
    int inset;
    SystemColor topLeft;
    SystemColor bottomRight;
    bool operator==(const ButtonFrame&) const = default;
};
// The frames in drawing order: raised buttons always have their 3-D frame; a hovered button
// gets its hover frame (raised or sunk when flat, a shadow outline when pressed and raised).
std::vector<ButtonFrame> FramesToDraw(const ToolBarButton& button, bool flat);

// What a mouse event changed: the buttons to repaint, the messages to send (in order) and
// whether the bar now holds the mouse.
struct MouseOutcome {
    std::vector<int> repaint;
    std::vector<int> messages;
    bool capture = false;
};
MouseOutcome PointerMoved(std::vector<ToolBarButton>& buttons, QPoint point);
MouseOutcome LeftPressed(std::vector<ToolBarButton>& buttons, QPoint point);
// Clears every pressed button and collects its message. The bar sends the messages and then
// handles the release point as a movement, so that a receiver's changes are seen by it.
MouseOutcome LeftReleased(std::vector<ToolBarButton>& buttons);

// The keyboard's way along the bar, in the buttons' order on screen (not their creation order):
// the nearest enabled button left (`step` -1) or right (+1) of button `from`, not wrapping; -1
// when there is none. From an index out of range, +1 gives the leftmost enabled button and -1
// the rightmost.
int NextEnabledButton(const std::vector<ToolBarButton>& buttons, int from, int step);

}  // namespace mondaro
