#include "MainWindowControls.h"

#include <QString>

#include "ContextLineEdit.h"
#include "ControlIds.h"
#include "DialogTemplate.h"
#include "EntryComboBox.h"
#include "FullRowListView.h"
#include "KeyboardPanel.h"
#include "PageTabControl.h"
#include "ToolBar.h"

namespace mondaro {

namespace {

using namespace resid;

}  // namespace

template <typename Widget>
Widget* MainWindowControls::Place(Widget* widget, int id) const {
    return PlaceControl(widget, dialog_, id, base_);
}

ToolBar* MainWindowControls::MakeTopToolBar() const {
    return Place(new ToolBar(&window_), kTopToolBar);
}

ToolBar* MainWindowControls::MakeSearchToolBar() const {
    return Place(new ToolBar(&window_), kSearchToolBar);
}

EntryComboBox* MainWindowControls::MakeEntry() const {
    auto* entry = Place(new EntryComboBox(EntryComboBox::Kind::WithEdit, &window_), kEntryCombo);
    // The entry's field offers the shared context menu, as the free-text fields do; what its
    // menu cuts or copies is recoded as the entry's own Cut and Copy are.
    auto* entryEdit = new ContextLineEdit;
    entry->AttachEntryEdit(entryEdit);
    QObject::connect(entryEdit, &ContextLineEdit::copiedToClipboard, entry,
                     &EntryComboBox::RecodeClipboard);
    entry->contextMenuEnabled = 1;
    // A combo box's template height includes its dropped list; the box itself is one line.
    entry->resize(entry->width(), entry->sizeHint().height());
    return entry;
}

PageTabControl* MainWindowControls::MakeTabs() const {
    auto* tabs = Place(new PageTabControl(&window_), kPageTabs);
    const char* captions[] = {"Main", "Filtered", "Query"};
    for (int tab = 0; tab < 3; ++tab)
        tabs->SetTabCaption(tab, QString::fromLatin1(captions[tab]));
    return tabs;
}

FullRowListView* MainWindowControls::MakeTranslationView() const {
    return Place(new FullRowListView(FullRowListView::Selection::Single,
                                     FullRowListView::HeaderVisibility::Shown, &window_),
                 kTranslationView);
}

KeyboardPanel* MainWindowControls::MakeKeyboardPanel(KeyboardServices& keyboard) const {
    return Place(new KeyboardPanel(keyboard, &window_), kKeyboardPanel);
}

}  // namespace mondaro
