/*
 * Fills a two-column view with a record's labels and translations, while keeping each full line
 * beside the shorter text on show. Row numbers index the kept lines, so both are built in one
 * pass; focus lookups and the list of shown translations read those lines, not the view.
 */
#include "TranslationPane.h"

#include <string>
#include <vector>

#include "CodePage.h"
#include "DictionaryData.h"
#include "FullRowListView.h"
#include "PosLabels.h"
#include "TranslationItems.h"

namespace mondaro {

void TranslationPane::Show(const TranslationRecord& record, int labelCount) {
    lines.clear();
    hasLines = false;
    std::vector<std::vector<std::string>> rows;
    for (const TranslationItem& item : TranslationItems(record, labelCount)) {
        const std::string line(item.text);
        rows.push_back({PosLabels[item.label], std::string(dictdata::ShownTranslation(line))});
        lines.push_back(line);
        hasLines = true;
    }
    // The placeholder adds nothing to lines and leaves hasLines false, which is how FocusedLine
    // tells it from a translation.
    if (rows.empty()) rows.push_back({"", emptyText});
    // Typing changes the rows from stroke to stroke, seldom their number: the view rewrites
    // them in place.
    view_->ReplaceRows(rows);
}

void TranslationPane::CreateColumns() {
    const int width = view_->contentsRect().width();
    // The second column takes the remainder, so rounding loses no pixel: a width of 203 splits
    // into 40 and 163.
    view_->InsertColumn(0, "POFS", width / 5);
    view_->InsertColumn(1, "Translation", width - width / 5);
}

void TranslationPane::Clear() {
    view_->DeleteAllRows();
}

std::optional<std::string> TranslationPane::FocusedLine() const {
    const int row = view_->FocusedRow();
    if (row < 0 || row >= static_cast<int>(lines.size()) || !hasLines) return std::nullopt;
    return lines[size_t(row)];
}

QStringList TranslationPane::ShownTranslations(int language) const {
    QStringList shown;
    if (!hasLines) return shown;
    for (const std::string& line : lines)
        shown.append(CodePage::ToUnicode(std::string(dictdata::ShownTranslation(line)), language));
    return shown;
}

QString TranslationAnnouncement(const QString& headword, const QStringList& translations) {
    constexpr int kAnnounced = 3;
    if (translations.isEmpty()) return headword;
    QString said = headword + QStringLiteral(": ") + translations.mid(0, kAnnounced).join(", ");
    // Exactly three translations get no ellipsis; a fourth adds it.
    if (translations.size() > kAnnounced) said += QStringLiteral(", \u2026");
    return said;
}

}  // namespace mondaro
