/*
 * Moves the entry box's list in and out of a store kept per language, and steps through the list
 * with Alt+Left and Alt+Right. Show fills the box from the store and Keep copies the box back, so
 * one language's words have to be kept before the box is emptied for another. Save does that for
 * the language it is given, then writes the store.
 */
#include "EntryHistory.h"

#include <QShortcut>

#include <cstdio>

#include "EntryComboBox.h"

namespace mondaro {

void EntryHistory::AddShortcuts(QWidget& window) {
    // The shortcuts belong to the window, which owns them (Qt parent).
    auto* back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), &window);
    auto* forward = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), &window);
    QObject::connect(back, &QShortcut::activated, &window, [this] { Step(+1); });
    QObject::connect(forward, &QShortcut::activated, &window, [this] { Step(-1); });
}

void EntryHistory::Load(const std::string& folder) {
    std::vector<std::string> notes;
    history_.Load(folder, notes);
    for (const std::string& note : notes)
        std::fprintf(stderr, "mondaro-dictionary: %s\n", note.c_str());
}

void EntryHistory::Keep(int language) {
    std::vector<std::string>* words = history_.Words(language);
    if (words == nullptr || entry_ == nullptr) return;
    words->clear();
    for (int i = 0; i < entry_->ItemCount(); ++i)
        words->push_back(entry_->ItemText(i));
}

void EntryHistory::Show(int language) {
    // With -1 no item is chosen yet, so stepping starts afresh each time a language is shown.
    current_ = -1;
    std::vector<std::string>* words = history_.Words(language);
    if (words == nullptr || entry_ == nullptr) return;
    // Inserting at 0, 1, 2 and so on keeps the stored order; items already in the box are not
    // removed and end up behind these.
    for (size_t i = 0; i < words->size(); ++i)
        entry_->InsertItem(int(i), (*words)[i]);
}

bool EntryHistory::Save(int language, const std::string& folder, std::string& error) {
    Keep(language);
    return history_.Save(folder, error);
}

bool EntryHistory::Step(int step) {
    if (entry_ == nullptr) return false;
    const std::optional<int> next = HistoryStep(current_, entry_->ItemCount(), step);
    // Without a next position, the text and current_ stay as they were.
    if (!next) return false;
    current_ = *next;
    entry_->SetEntryText(entry_->ItemText(current_));
    return true;
}

}  // namespace mondaro
