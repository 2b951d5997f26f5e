#pragma once

class QFont;

namespace mondaro {

class EntryComboBox;
class FullRowListView;
class WordListBox;
class SourceTextPanel;

// The controls whose font and text language follow the direction: the entry box, the three
// lists and the Source Text field show the source language, the translation view and the
// result field the target language. The controls belong to the main window.
struct DirectionControls {
    EntryComboBox* entry = nullptr;
    WordListBox* wordList = nullptr;
    FullRowListView* filteredList = nullptr;
    WordListBox* queryResults = nullptr;
    FullRowListView* translationView = nullptr;
    SourceTextPanel* panel = nullptr;

    // A font that is nullptr (no font for the script) leaves the controls' present font.
    void ApplyFonts(const QFont* source, const QFont* target) const;
    void SetLanguages(int source, int target) const;
};

}  // namespace mondaro
