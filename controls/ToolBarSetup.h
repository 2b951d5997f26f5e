#pragma once

#include <QKeySequence>

namespace mondaro {

class ToolBar;
class ToolTipWindow;

// The main window's three tool bars and the tips of the top one, as the window lays them out.

// Eight 33 x 33 buttons with 32 x 32 pictures, created in the order source, target, swap,
// keyboard, Properties, help, About, exit (indexes 0 to 7); the last five are placed from the
// bar's right edge, so give the bar its final width first.
void BuildTopToolBar(ToolBar& bar);
inline constexpr int kSourceButton = 0;
inline constexpr int kTargetButton = 1;
inline constexpr int kSwapButton = 2;
inline constexpr int kHelpButton = 5;
inline constexpr int kTopButtonCount = 8;

// The key that presses top button `index` from anywhere in the main window, none for an index
// out of range. The language buttons do what the swap button does and share its key. None of
// the keys is a text field's editing key on any desktop (Ctrl+D deletes and Ctrl+K cuts to the
// line's end under X11 key schemes); Ctrl+P and Alt+Left / Alt+Right are kept free.
QKeySequence TopButtonShortcut(int index);
// The search button's key.
QKeySequence SearchButtonShortcut();
// The tip tool (1 to 8, in on-screen order) over top button `index`: the swap button sits
// between the two language buttons.
int TopButtonTool(int index);

// Makes the bar a square of side comboEditHeight (one pixel taller), keeping its position, with
// a sunken border and one raised 16 x 16 search button.
void BuildSearchToolBar(ToolBar& bar, int comboEditHeight);

// One flat 16 x 16 stop button, disabled until a search runs.
void BuildStopBar(ToolBar& bar);

// The eight tip areas of the top tool bar (tools 1 to 8) with their English texts; `width` is
// the top tool bar's width.
void AddTopToolBarTips(ToolTipWindow& tips, int width);

}  // namespace mondaro
