/*
 * Hands one font and one language for each side to the controls of a dictionary direction, so that
 * a switch changes them together.
 */
#include "DirectionControls.h"

#include <QFont>

#include <initializer_list>

#include "EntryComboBox.h"
#include "FullRowListView.h"
#include "SourceTextPanel.h"
#include "WordListBox.h"

namespace mondaro {

void DirectionControls::ApplyFonts(const QFont* source, const QFont* target) const {
    if (source) {
        for (QWidget* widget : std::initializer_list<QWidget*>{entry, wordList, queryResults})
            widget->setFont(*source);
    }
    panel->SetFonts(source, target);
    filteredList->SetRowFont(source);
    // A scroll area's content is drawn on its viewport, so the repaint is asked for there.
    filteredList->viewport()->update();
    translationView->SetRowFont(target);
}

void DirectionControls::SetLanguages(int source, int target) const {
    entry->textLanguage = source;
    wordList->textLanguage = source;
    filteredList->textLanguage = source;
    queryResults->textLanguage = source;
    translationView->textLanguage = target;
    panel->SetTextLanguages(source, target);
}

}  // namespace mondaro
