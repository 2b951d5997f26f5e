#pragma once

#include <vector>

#include "InterfaceText.h"

class QFont;
class QWidget;

namespace mondaro {

class FullRowListView;
class PageTabControl;
class ToolBar;
class ToolTipWindow;

// The main window's share of an interface language, one piece of the window at a time; the
// main window applies them to its controls. `font` may be nullptr: the controls keep their
// present fonts.

// The three tab captions, in `font`.
void ApplyTabCaptions(PageTabControl& tabs, int language, const QFont* font);
// The translation view's header captions and font, and the view's accessible name.
void ApplyTranslationCaptions(FullRowListView& view, int language, const QFont* font);
// The top tool bar's tips, each with its button's key, in `font`; the top bar's buttons are
// named after their tips, the search bar's one button after the Query caption.
void ApplyToolBarTexts(ToolTipWindow& tips, ToolBar& topToolBar, ToolBar& searchToolBar,
                       int language, const QFont* font);
// The context menu's items, drawn in `font`.
void RebuildContextMenu(int language, const QFont* font);

// A control that assistive technology names after an interface text. A tool bar of one button
// (the search and stop bars) names its button alike.
struct NamedControl {
    QWidget* control;
    InterfaceText text;
};
void NameControls(const std::vector<NamedControl>& controls, int language);

}  // namespace mondaro
