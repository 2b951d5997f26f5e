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

// Makes the main window's own controls, each at its template rectangle as a child of the
// window, which owns it; the window keeps and connects them.
class MainWindowControls {
public:
    MainWindowControls(QWidget& window, const DialogTemplate& dialog, QSize base)
        : window_(window), dialog_(dialog), base_(base) {}

    ToolBar* MakeTopToolBar() const;
    ToolBar* MakeSearchToolBar() const;
    // The entry box, one line high; its field offers the shared context menu.
    EntryComboBox* MakeEntry() const;
    // The tabs with their English captions until an interface language is applied.
    PageTabControl* MakeTabs() const;
    FullRowListView* MakeTranslationView() const;
    KeyboardPanel* MakeKeyboardPanel(KeyboardServices& keyboard) const;

private:
    template <typename Widget>
    Widget* Place(Widget* widget, int id) const;

    QWidget& window_;
    const DialogTemplate& dialog_;
    QSize base_;
};

}  // namespace mondaro
