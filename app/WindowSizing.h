#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <cstdint>

namespace mondaro {

// What one proposed height turns into: the height to take, the state to keep, and how the
// pointer, the panel labels and the corner button follow it.
struct SnapResult {
    int height = 0;
    int lastHeight = 0;
    bool panelExpanded = false;
    int pointerDy = 0;  // move the pointer down by this many pixels (up if negative); 0: leave it
    bool labelsShown = false;
    int cornerState = 0;  // 0: the button opens the panel, 1: it closes it
};

// Where the Source Text panel's widgets go for one client rectangle.
struct PanelLayout {
    QRect sourceTextEdit;
    QRect sourceResultEdit;
    QRect cornerButton;
    bool panelVisible = false;  // false: the edits are squeezed to one pixel under the tabs
};

// The main window's height bookkeeping. Heights are outer heights (with the window frame),
// client heights are marked as such; all in pixels.
struct WindowSizing {
    bool layoutReady = false;
    int windowWidth = 0;
    int collapsedHeight = 0;
    int lastHeight = 0;
    int clientWidth = 0;
    int collapsedClientHeight = 0;
    int extraHeight = 0;
    bool panelExpanded = false;

    int HalfExtra() const { return extraHeight / 2; }
    // A height between the two layouts snaps to one of them, split at this height.
    int SnapHeight() const { return collapsedHeight + extraHeight / 2; }

    // Snapping, then limits, of a height change the program is about to make; records the
    // accepted height and the panel state.
    SnapResult ProposeHeight(int proposedHeight);
};

// The highest outer height the window opens to when nothing else asks for more.
inline constexpr int kExpandedWindowHeight = 480;
// The corner button's and the grip bar's height, and the gap they leave at the bottom edge.
inline constexpr int kCornerSize = 12;
inline constexpr int kBottomStripOffset = 13;

// The numbers of the set-up: `tabsScreenBottom` is the screen y just below the tab control,
// `windowRect` the window's outer screen rectangle and `clientRect` its client rectangle, both
// taken before the window is brought to its collapsed height (the frame keeps its thickness).
WindowSizing SetUpWindowSizing(int tabsScreenBottom, const QRect& windowRect,
                               const QRect& clientRect);

// The set-up numbers again once the window manager has framed the window (or changed its
// frame): `outerHeight` is the height the window has now in the old frame, `tabsClientBottom`
// the client y just below the tab control. The state carries over: a closed window stays
// closed at the new closed height, an open one keeps its outer height and its last height.
struct Reframing {
    WindowSizing sizing;
    int outerHeight = 0;
};
Reframing Reframe(const WindowSizing& sizing, int outerHeight, int tabsClientBottom,
                  const QMargins& frame);

// Where a window of outer size `outer` goes to be centred in `available`; a window larger than
// it keeps its top left corner (and its caption) inside.
QPoint CentredWindowOrigin(const QRect& available, QSize outer);

// The outer top of a window `outerHeight` high whose top is now at `top`, so that its bottom
// edge (and with it the grip and the corner button) stays inside `available`: moved up as far
// as that takes, never above the top of `available`.
int TopInside(const QRect& available, int top, int outerHeight);

// The snap rule on its own: how a proposed outer height moves between the closed and the
// open layout, given the last accepted height and whether the panel is open.
SnapResult SnapToLayout(int proposedHeight, int lastHeight, bool panelExpanded, int collapsedHeight,
                        int extraHeight);

// Snapping is skipped before the set-up, while the window is hidden to the tray, and while the
// pointer is over the caption (a move by the caption must never change the height).
bool SnapApplies(const WindowSizing& sizing, bool hiddenToTray, int pointerScreenY,
                 int windowScreenTop, int captionButtonHeight);

// The width is fixed; the height never goes below the collapsed one.
QSize LimitedSize(const WindowSizing& sizing, const QSize& proposedOuterSize);

// Layout of the edits and the corner button for the client rectangle the window now has.
PanelLayout LayOutPanel(const WindowSizing& sizing, const QRect& clientRect);

// The grip bar and the corner button along the bottom edge of a client area that ends at
// `clientBottom` (exclusive).
QRect GripBarRect(int clientBottom, int clientWidth);
QRect CornerButtonRect(int clientBottom, int clientWidth);

// The outer height the corner button opens the window to: the last height left open, or the
// full expanded layout when the window was last closed (or nearly so).
int OpeningHeight(const WindowSizing& sizing);
// The full open layout's outer height, where the corner button opens a window last closed.
int FullOpenHeight(const WindowSizing& sizing);

// The frame around the translation area, in client coordinates. `clientOriginScreenY` is the
// screen y of the client area's top, `tabItemRect` the current tab's rectangle in the tab
// control and `tabsScreenRect` the tab control's screen rectangle.
QRect TranslationFrameRect(int clientWidth, int clientOriginScreenY, const QRect& tabItemRect,
                           const QRect& tabsScreenRect);

// One tick of the Source Text countdown (timer 2, every second); `ticks` is the number of
// ticks since the text last changed. True at the second tick after a change: time to
// translate.
bool SourceTextCountdownTick(int32_t& ticks);

// The interval of the countdown timer.
inline constexpr int kSourceTextTimerMs = 1000;
// The tick count at set-up: nothing to translate until the text changes.
inline constexpr int32_t kSourceTextTicksAtStart = 5;

}  // namespace mondaro
