#pragma once

#include <vector>

#include "InterfaceText.h"

class QFont;
class QLabel;
class QWidget;

namespace mondaro {

class FullRowListView;
class PageTabControl;
class ToolBar;
class ToolTipWindow;
class TrayIcon;

// The main window's share of an interface language: the tab captions and their font, the
// labels over the Source Text fields, the translation view's header, the tool tips, the
// context menu and the tray icon's menu, with the accessible names that follow them. The controls
// belong to the main window; this only writes their texts, fonts and alignment.
struct MainWindowLanguage {
    PageTabControl* tabs = nullptr;
    QLabel* sourceLabel = nullptr;
    QLabel* targetLabel = nullptr;
    FullRowListView* translationView = nullptr;
    ToolTipWindow* toolTips = nullptr;
    // Its buttons are named by their tips; the search bar's one button by the Query caption.
    ToolBar* topToolBar = nullptr;
    ToolBar* searchToolBar = nullptr;
    // Its menu's texts.
    TrayIcon* tray = nullptr;
    // Controls that assistive technology names after an interface text: the lists after their
    // tabs, the entry box, the corner button and the grip after what they open. A tool bar of
    // one button (the search and stop bars) names its button alike.
    struct Named {
        QWidget* control;
        InterfaceText text;
    };
    std::vector<Named> named;

    // `font` may be nullptr: the controls keep their present fonts.
    void Apply(int language, const QFont* font) const;
    void ApplyReadingDirection(bool rightToLeft) const;
};

}  // namespace mondaro
