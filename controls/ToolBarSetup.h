#pragma once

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

// Makes the bar a square of side comboEditHeight (one pixel taller), keeping its position, with
// a sunken border and one raised 16 x 16 search button.
void BuildSearchToolBar(ToolBar& bar, int comboEditHeight);

// One flat 16 x 16 stop button, disabled until a search runs.
void BuildStopBar(ToolBar& bar);

// The eight tip areas of the top tool bar (tools 1 to 8) with their English texts; `width` is
// the top tool bar's width.
void AddTopToolBarTips(ToolTipWindow& tips, int width);

}  // namespace mondaro
