#pragma once

#include <string>
#include <vector>

#include "LookupHistory.h"

class QWidget;

namespace mondaro {

class EntryComboBox;

// The entry box's list of looked-up words as a history that lasts: the source language's words
// in the box, the other language's kept here, both read at start and written at the end; and the
// steps back and forward through the box's words (Alt+Left, Alt+Right).
class EntryHistory {
public:
    void SetEntry(EntryComboBox* entry) { entry_ = entry; }
    // Alt+Left and Alt+Right anywhere in `window` step back and forward.
    void AddShortcuts(QWidget& window);

    // Reads the histories of `folder`; what went wrong is said on standard error.
    void Load(const std::string& folder);
    // The box's words become the history of `language` (the source before a direction change).
    void Keep(int language);
    // The box shows the history of `language` (the new source), newest first.
    void Show(int language);
    // Keeps the box's words as `language`'s and writes both files; false with `error` set.
    bool Save(int language, const std::string& folder, std::string& error);

    // Puts the older (+1) or newer (-1) word of the box's list into the entry, which looks it
    // up; false when there is none that way.
    bool Step(int step);
    // A word newly put at the top of the list: the steps start again from it.
    void Restart() { current_ = -1; }

private:
    EntryComboBox* entry_ = nullptr;
    LookupHistory history_;
    int current_ = -1;
};

}  // namespace mondaro
