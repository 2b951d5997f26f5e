/*
 * Decides how tool bar buttons look and how they answer the mouse and keyboard, without drawing,
 * sending or capturing anything itself. The mouse functions change the hover and press flags in
 * the caller's buttons and return what is left to do; the drawing functions read those same flags.
 * A click is a press, perhaps some movements, and a release, with the press flag carrying it from
 * one call to the next.
 */
#include "ToolBarRules.h"

namespace mondaro {

namespace {

// Reads the hover flags, so it must run after they are updated; with no button hovered, or no
// buttons, capture ends up false.
void AddHoldIfHovered(const std::vector<ToolBarButton>& buttons, MouseOutcome& outcome) {
    outcome.capture = false;
    for (const ToolBarButton& button : buttons)
        if (button.hovered) outcome.capture = true;
}

}  // namespace

IconPlacement IconToDraw(const ToolBarButton& button) {
    const QPoint origin(button.rect.left, button.rect.top);
    // Tested before the disabled state, so a button disabled while hovered keeps its hot picture
    // until the hover is cleared.
    if (button.hovered || button.latched) {
        const int shift = button.pressed ? 1 : 0;
        return {ButtonIcon::Hot, origin + QPoint(shift, shift)};
    }
    if (button.disabled) return {ButtonIcon::Disabled, origin};
    return {ButtonIcon::Normal, origin};
}

std::vector<ButtonFrame> FramesToDraw(const ToolBarButton& button, bool flat) {
    std::vector<ButtonFrame> frames;
    if (!flat) {
        frames.push_back({0, SystemColor::Light3D, SystemColor::DarkShadow3D});
        if (!button.pressed)
            frames.push_back({1, SystemColor::ButtonHighlight, SystemColor::ButtonShadow});
    }
    // A raised button that is hovered but not pressed matches no branch below and keeps its two
    // frames. When pressed, its shadow outline comes last and so covers the outer frame at the
    // same inset.
    if (!button.hovered) return frames;
    if (flat && button.pressed)
        frames.push_back({0, SystemColor::DarkShadow3D, SystemColor::ButtonHighlight});
    else if (flat)
        frames.push_back({0, SystemColor::ButtonHighlight, SystemColor::DarkShadow3D});
    else if (button.pressed)
        frames.push_back({0, SystemColor::ButtonShadow, SystemColor::ButtonShadow});
    return frames;
}

MouseOutcome PointerMoved(std::vector<ToolBarButton>& buttons, QPoint point) {
    MouseOutcome outcome;
    for (size_t i = 0; i < buttons.size(); ++i) {
        ToolBarButton& button = buttons[i];
        if (button.disabled) {
            // A button disabled under the pointer drops its hover at the next movement.
            if (button.hovered || button.pressed) {
                button.hovered = false;
                button.pressed = false;
                outcome.repaint.push_back(static_cast<int>(i));
            }
            continue;
        }
        const bool inside = button.rect.Contains(point);
        if (inside != button.hovered) {
            button.hovered = inside;
            outcome.repaint.push_back(static_cast<int>(i));
        }
        // Leaving a button forgets the press, so coming back cannot fire it.
        if (!button.hovered) button.pressed = false;
    }
    AddHoldIfHovered(buttons, outcome);
    return outcome;
}

MouseOutcome LeftPressed(std::vector<ToolBarButton>& buttons, QPoint point) {
    MouseOutcome outcome;
    for (size_t i = 0; i < buttons.size(); ++i) {
        ToolBarButton& button = buttons[i];
        if (button.disabled || !button.rect.Contains(point)) continue;
        button.pressed = true;
        outcome.repaint.push_back(static_cast<int>(i));
    }
    // Set even when the press hits no enabled button; the next PointerMoved works it out again
    // from the hover flags.
    outcome.capture = true;
    return outcome;
}

// Takes no point because PointerMoved has already cleared the press of any button the pointer was
// seen to leave.
MouseOutcome LeftReleased(std::vector<ToolBarButton>& buttons) {
    MouseOutcome outcome;
    for (size_t i = 0; i < buttons.size(); ++i) {
        ToolBarButton& button = buttons[i];
        if (!button.pressed) continue;
        button.pressed = false;
        outcome.repaint.push_back(static_cast<int>(i));
        outcome.messages.push_back(button.message);
    }
    return outcome;
}

int NextEnabledButton(const std::vector<ToolBarButton>& buttons, int from, int step) {
    const bool inRange = from >= 0 && from < static_cast<int>(buttons.size());
    int next = -1;
    for (int index = 0; index < static_cast<int>(buttons.size()); ++index) {
        const ToolBarButton& button = buttons[static_cast<size_t>(index)];
        if (button.disabled) continue;
        const int left = button.rect.left;
        if (inRange) {
            const int fromLeft = buttons[static_cast<size_t>(from)].rect.left;
            // Equal left edges are skipped too, which rules out the starting button itself.
            if (step > 0 ? left <= fromLeft : left >= fromLeft) continue;
        }
        const int nextLeft = next < 0 ? 0 : buttons[static_cast<size_t>(next)].rect.left;
        // With left edges 0, 66, 33, going right from button 0 first takes index 1, then index 2
        // because 33 is nearer. On a tie the lower index stays.
        if (next < 0 || (step > 0 ? left < nextLeft : left > nextLeft)) next = index;
    }
    return next;
}

}  // namespace mondaro
