#pragma once

#include <QSize>

class QWidget;

namespace mondaro {

class EntryComboBox;
class FullRowListView;
class KeyboardPanel;
class KeyboardServices;
class PageTabControl;
class ToolBar;
struct DialogTemplate;

// The main window's own controls, made at their template rectangles as children of the window,
// which owns them; the window connects them.
struct MainWindowControls {
    ToolBar* topToolBar = nullptr;
    ToolBar* searchToolBar = nullptr;
    EntryComboBox* entry = nullptr;
    PageTabControl* tabs = nullptr;
    FullRowListView* translationView = nullptr;
    KeyboardPanel* keyboardPanel = nullptr;

    static MainWindowControls Create(QWidget& window, const DialogTemplate& dialog, QSize base,
                                     KeyboardServices& keyboard);
};

}  // namespace mondaro
