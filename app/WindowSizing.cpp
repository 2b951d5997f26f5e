#include "WindowSizing.h"

#include <algorithm>
#include <limits>

namespace mondaro {

namespace {

// Space between the collapsed layout's tab control and the window's bottom edge.
constexpr int kCollapsedBottomMargin = 21;

SnapResult Unchanged(int height, int lastHeight, bool panelExpanded) {
    return {height, lastHeight, panelExpanded, 0, panelExpanded, panelExpanded ? 1 : 0};
}

}  // namespace

WindowSizing SetUpWindowSizing(int tabsScreenBottom, const QRect& windowRect,
                               const QRect& clientRect) {
    WindowSizing sizing;
    sizing.collapsedHeight = tabsScreenBottom - windowRect.top() + kCollapsedBottomMargin;
    sizing.lastHeight = sizing.collapsedHeight;
    sizing.windowWidth = windowRect.width();
    sizing.extraHeight = kExpandedWindowHeight - sizing.collapsedHeight;
    sizing.panelExpanded = false;
    sizing.clientWidth = clientRect.width();
    const int frameHeight = windowRect.height() - clientRect.height();
    sizing.collapsedClientHeight = sizing.collapsedHeight - frameHeight;
    return sizing;
}

SnapResult SnapToLayout(int proposedHeight, int lastHeight, bool panelExpanded, int collapsedHeight,
                        int extraHeight) {
    const int halfExtra = extraHeight / 2;
    const int snapHeight = collapsedHeight + halfExtra;
    if (proposedHeight > snapHeight) {
        // Left where the user put it; the panel shows whenever the window is this high.
        return {proposedHeight, proposedHeight, true, 0, true, 1};
    }
    if (proposedHeight < collapsedHeight || proposedHeight == snapHeight)
        return Unchanged(proposedHeight, lastHeight, panelExpanded);
    if (proposedHeight > lastHeight && !panelExpanded) {
        // Growing from closed: jump open, the pointer going down with the bottom edge.
        return {snapHeight, snapHeight, true, halfExtra, true, 1};
    }
    // Back to the bottom edge of the closed window, one pixel inside it.
    const int pointerDy = collapsedHeight - proposedHeight - 1;
    return {collapsedHeight, collapsedHeight, false, pointerDy, false, 0};
}

SnapResult WindowSizing::ProposeHeight(int proposedHeight) {
    if (!layoutReady) return Unchanged(proposedHeight, lastHeight, panelExpanded);
    // A height below the closed one does not snap and never moves the pointer (moving it would
    // only make the next proposal lower still); the limit holds the window at the closed
    // height, and the panel's state follows what the window then shows.
    const SnapResult result =
        proposedHeight < collapsedHeight
            ? SnapResult{collapsedHeight, collapsedHeight, false, 0, false, 0}
            : SnapToLayout(proposedHeight, lastHeight, panelExpanded, collapsedHeight, extraHeight);
    lastHeight = result.lastHeight;
    panelExpanded = result.panelExpanded;
    return result;
}

Reframing Reframe(const WindowSizing& sizing, int outerHeight, int tabsClientBottom,
                  const QMargins& frame) {
    // The set-up's numbers, with the window's outer top at 0 and its client area inside the
    // frame.
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const QRect client(0, 0, sizing.clientWidth, sizing.collapsedClientHeight);
    Reframing result;
    result.sizing = SetUpWindowSizing(
        tabsClientBottom + frame.top(),
        QRect(0, 0, client.width() + frameWidth, client.height() + frameHeight), client);
    WindowSizing& framed = result.sizing;
    framed.layoutReady = sizing.layoutReady;
    framed.panelExpanded = sizing.panelExpanded;
    // A closed window stays closed, one opened to the full open layout (at start, before the
    // frame was known) takes the new frame's, so that the open panel has one height however it
    // was opened; any other height stays as the user left it.
    const auto carried = [&](int height) {
        if (height <= sizing.collapsedHeight) return framed.collapsedHeight;
        if (height == FullOpenHeight(sizing)) return FullOpenHeight(framed);
        return std::max(height, framed.collapsedHeight);
    };
    result.outerHeight = carried(outerHeight);
    framed.lastHeight = carried(sizing.lastHeight);
    return result;
}

QPoint CentredWindowOrigin(const QRect& available, QSize outer) {
    return QPoint(available.x() + std::max(0, (available.width() - outer.width()) / 2),
                  available.y() + std::max(0, (available.height() - outer.height()) / 2));
}

int TopInside(const QRect& available, int top, int outerHeight) {
    const int lowestTop = available.top() + available.height() - outerHeight;
    return std::max(available.top(), std::min(top, lowestTop));
}

bool SnapApplies(const WindowSizing& sizing, bool hiddenToTray, int pointerScreenY,
                 int windowScreenTop, int captionButtonHeight) {
    return sizing.layoutReady && !hiddenToTray &&
           pointerScreenY > windowScreenTop + captionButtonHeight;
}

QSize LimitedSize(const WindowSizing& sizing, const QSize& proposedOuterSize) {
    if (!sizing.layoutReady) return proposedOuterSize;
    return QSize(sizing.windowWidth, std::max(proposedOuterSize.height(), sizing.collapsedHeight));
}

PanelLayout LayOutPanel(const WindowSizing& sizing, const QRect& clientRect) {
    const int clientBottom = clientRect.top() + clientRect.height();
    const int available = clientBottom - sizing.collapsedClientHeight;
    const int halfWidth = sizing.clientWidth / 2;
    const int top = sizing.collapsedClientHeight;
    PanelLayout layout;
    if (available >= sizing.HalfExtra()) {
        layout.sourceTextEdit = QRect(clientRect.left() + 11, top, halfWidth - 15, available - 14);
        layout.sourceResultEdit =
            QRect(halfWidth + clientRect.left() + 7, top, halfWidth - 17, available - 14);
        layout.cornerButton = CornerButtonRect(top + available, sizing.clientWidth);
        layout.panelVisible = true;
    } else {
        const QRect squeezed(clientRect.left(), top, sizing.clientWidth, 1);
        layout.sourceTextEdit = squeezed;
        layout.sourceResultEdit = squeezed;
        layout.cornerButton = CornerButtonRect(top, sizing.clientWidth);
        layout.panelVisible = false;
    }
    return layout;
}

QRect GripBarRect(int clientBottom, int clientWidth) {
    return QRect(0, clientBottom - kBottomStripOffset, clientWidth - kBottomStripOffset,
                 kCornerSize);
}

QRect CornerButtonRect(int clientBottom, int clientWidth) {
    return QRect(clientWidth - kCornerSize, clientBottom - kBottomStripOffset, kCornerSize,
                 kCornerSize);
}

int FullOpenHeight(const WindowSizing& sizing) {
    return sizing.collapsedClientHeight + sizing.extraHeight;
}

int OpeningHeight(const WindowSizing& sizing) {
    if (sizing.lastHeight < sizing.collapsedClientHeight + sizing.HalfExtra())
        return FullOpenHeight(sizing);
    return sizing.lastHeight;
}

QRect TranslationFrameRect(int clientWidth, int clientOriginScreenY, const QRect& tabItemRect,
                           const QRect& tabsScreenRect) {
    const int halfWidth = clientWidth / 2;
    const int tabItemBottom = tabItemRect.top() + tabItemRect.height();
    const int tabsBottom = tabsScreenRect.top() + tabsScreenRect.height();
    const int left = halfWidth + 7;
    const int top = tabItemBottom + tabsScreenRect.top() - clientOriginScreenY + 3;
    const int right = 2 * halfWidth - 10;
    const int bottom = tabsBottom - clientOriginScreenY + 3;
    return QRect(left, top, right - left, bottom - top);
}

bool SourceTextCountdownTick(int32_t& ticks) {
    const bool start = ticks == 1;
    // The count only has to tell 0, 1 and "later" apart; it stops short of overflowing.
    if (ticks < std::numeric_limits<int32_t>::max()) ++ticks;
    return start;
}

}  // namespace mondaro
