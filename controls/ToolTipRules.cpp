#include "ToolTipRules.h"

#include <QByteArray>
#include <QtGlobal>

namespace mondaro {

namespace {

// The pointer size desktops assume when none is configured.
constexpr int kDefaultCursorHeight = 32;
constexpr int kLargestCursorHeight = 512;

}  // namespace

int FindToolAt(const std::vector<ToolTipEntry>& tools, QPoint screenPoint, QPoint ownerTopLeft) {
    for (size_t i = 0; i < tools.size(); ++i)
        if (tools[i].rect.Shifted(ownerTopLeft).Contains(screenPoint)) return static_cast<int>(i);
    return -1;
}

QRect PlaceTip(QPoint pointer, QSize textSize, int cursorHeight, bool rightToLeft) {
    const QSize size(textSize.width() + 8, textSize.height() + 4);
    const int left = rightToLeft ? pointer.x() - size.width() : pointer.x();
    return QRect(QPoint(left, pointer.y() + cursorHeight), size);
}

TipMoveAction DecideTipOnMove(const TipMoveInput& in) {
    TipMoveAction action;
    action.pending = in.pending;
    action.currentTool = in.currentTool;
    const bool found = in.foundTool >= 0;
    if (!in.programHasFocus) {
        action.hide = true;
    } else if (!in.pending) {
        if (found) {
            action.startTimer = true;
            action.pending = true;
            action.currentTool = in.foundTool;
        }
    } else if (!found) {
        action.hide = true;
        action.pending = false;
    } else if (in.visible && in.foundTool != in.currentTool) {
        action.hide = true;
        action.currentTool = in.foundTool;
        action.startTimer = true;
    } else if (in.visible) {
        action.stopTimer = true;  // resting on the shown tool: the tip stays put
    }
    // Pending and hidden over a tool: the running timer (if any) decides.
    return action;
}

// X11 desktops publish the pointer size in XCURSOR_SIZE.
int SystemCursorHeight() {
    bool ok = false;
    const int size = qEnvironmentVariableIntValue("XCURSOR_SIZE", &ok);
    if (ok && size > 0 && size <= kLargestCursorHeight) return size;
    return kDefaultCursorHeight;
}

}  // namespace mondaro
