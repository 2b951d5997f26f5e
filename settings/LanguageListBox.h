#pragma once

#include <QListWidget>

#include <vector>

namespace mondaro {

// The Properties dialog's list of interface languages: each item is drawn in a font and an
// alignment of its own, kept in two arrays by item index.
class LanguageListBox : public QListWidget {
    Q_OBJECT
public:
    explicit LanguageListBox(QWidget* parent = nullptr);

    // Appends the style of the next item. The font is not owned: the script fonts own it.
    void AddItemStyle(const QFont* font, bool rightAligned);
    // Empties the list and the styles.
    void ClearAll();

    const QFont* ItemFont(int index) const;
    bool ItemRightAligned(int index) const;
    int StyleCount() const { return static_cast<int>(fonts_.size()); }

private:
    std::vector<const QFont*> fonts_;
    std::vector<bool> rightAligned_;
};

}  // namespace mondaro
