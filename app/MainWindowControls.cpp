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

MainWindowControls MainWindowControls::Create(QWidget& window, const DialogTemplate& dialog,
                                              QSize base, KeyboardServices& keyboard) {
    auto place = [&](auto* widget, int id) { return PlaceControl(widget, dialog, id, base); };
    MainWindowControls controls;
    controls.topToolBar = place(new ToolBar(&window), kTopToolBar);
    controls.searchToolBar = place(new ToolBar(&window), kSearchToolBar);
    controls.entry = place(new EntryComboBox(EntryComboBox::Kind::WithEdit, &window), kEntryCombo);
    // The entry's field offers the shared context menu, as the free-text fields do; what its
    // menu cuts or copies is recoded as the entry's own Cut and Copy are.
    auto* entryEdit = new ContextLineEdit;
    controls.entry->AttachEntryEdit(entryEdit);
    QObject::connect(entryEdit, &ContextLineEdit::copiedToClipboard, controls.entry,
                     &EntryComboBox::RecodeClipboard);
    controls.entry->contextMenuEnabled = 1;
    // A combo box's template height includes its dropped list; the box itself is one line.
    controls.entry->resize(controls.entry->width(), controls.entry->sizeHint().height());
    controls.tabs = place(new PageTabControl(&window), kPageTabs);
    const char* captions[] = {"Main", "Filtered", "Query"};
    for (int tab = 0; tab < 3; ++tab)
        controls.tabs->SetTabCaption(tab, QString::fromLatin1(captions[tab]));
    controls.translationView =
        place(new FullRowListView(FullRowListView::Selection::Single,
                                  FullRowListView::HeaderVisibility::Shown, &window),
              kTranslationView);
    controls.keyboardPanel = place(new KeyboardPanel(keyboard, &window), kKeyboardPanel);
    return controls;
}

}  // namespace mondaro
