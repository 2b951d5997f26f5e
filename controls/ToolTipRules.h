#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

#include "EdgeRect.h"

namespace mondaro {

// One rectangle of the owner window that has a tip; relative to the owner's top-left corner.
struct ToolTipEntry {
    QString text;
    EdgeRect rect;
};

// The index of the first tool containing `screenPoint` once the tools are moved to the owner's
// screen position `ownerTopLeft`, or -1 when none does.
int FindToolAt(const std::vector<ToolTipEntry>& tools, QPoint screenPoint, QPoint ownerTopLeft);

// Where the tip goes: its size is the text's plus 8 across and 4 down; its top is one cursor
// height below the pointer; it starts at the pointer, or ends there when right to left.
QRect PlaceTip(QPoint pointer, QSize textSize, int cursorHeight, bool rightToLeft);

// The tip's reaction to a pointer movement, from its state and the tool found (-1: none).
struct TipMoveInput {
    bool programHasFocus;
    bool pending;
    bool visible;
    int currentTool;
    int foundTool;
};
struct TipMoveAction {
    bool hide = false;        // hide the tip if it is visible (which also stops the timer)
    bool startTimer = false;  // (re)start the show timer
    bool stopTimer = false;   // stop the show timer, leaving the tip where it is
    bool pending = false;
    int currentTool = -1;
    bool operator==(const TipMoveAction&) const = default;
};
TipMoveAction DecideTipOnMove(const TipMoveInput& input);

// The height of the pointer's picture, which the tip keeps clear of.
int SystemCursorHeight();

}  // namespace mondaro
