#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "TranslationRecord.h"

namespace mondaro {

class FullRowListView;

// The translation view's rows: one record's part-of-speech labels and translations, and the
// full text of each line for a double click. The view belongs to the main window; the pane
// only fills it.
class TranslationPane {
public:
    void SetView(FullRowListView* view) { view_ = view; }
    // The view's two left-aligned columns: a fifth of the width for the label, the rest for
    // the text.
    void CreateColumns();

    // Fills the view from the record, labels outside the first `labelCount` shown as label 0;
    // without any translation, one row of `emptyText`.
    void Show(const TranslationRecord& record, int labelCount);
    void Clear();
    // The full line of the focused row; none for the placeholder row or no row.
    std::optional<std::string> FocusedLine() const;
    // The translations as the view shows them, read in `language`'s code page.
    QStringList ShownTranslations(int language) const;

    // The full text of each line of the view, in row order.
    std::vector<std::string> lines;
    bool hasLines = false;
    std::string emptyText;

private:
    FullRowListView* view_ = nullptr;
};

// What a screen reader says after a lookup without the user moving into the view: the headword
// and its first three translations, "HOUSE: ΣΠΙΤΙ, ΟΙΚΟΣ, ΚΑΤΟΙΚΙΑ, …" (the ellipsis when more
// follow); the headword alone when it has none.
QString TranslationAnnouncement(const QString& headword, const QStringList& translations);

}  // namespace mondaro
