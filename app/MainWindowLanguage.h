#pragma once

class QFont;
class QLabel;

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

    // `font` may be nullptr: the controls keep their present fonts.
    void Apply(int language, const QFont* font) const;
    void ApplyReadingDirection(bool rightToLeft) const;
};

}  // namespace mondaro
