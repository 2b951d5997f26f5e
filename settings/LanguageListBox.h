#pragma once

#include <QListWidget>

#include <functional>
#include <vector>

namespace mondaro {

// The Properties dialog's list of interface languages: each item is drawn in the font of its
// script and an alignment of its own, kept in two arrays by item index. The fonts are asked for
// when an item is drawn, so that a hidden list makes no face available.
class LanguageListBox : public QListWidget {
    Q_OBJECT
public:
    explicit LanguageListBox(QWidget* parent = nullptr);

    // The font of a script; not owned: the script fonts own it.
    using FontOfScript = std::function<const QFont*(int script)>;
    void SetFontOfScript(FontOfScript fontOf) { fontOf_ = std::move(fontOf); }

    // Appends the style of the next item.
    void AddItemStyle(int script, bool rightAligned);
    // Empties the list and the styles.
    void ClearAll();

    const QFont* ItemFont(int index) const;
    bool ItemRightAligned(int index) const;
    int StyleCount() const { return static_cast<int>(scripts_.size()); }

private:
    FontOfScript fontOf_;
    std::vector<int> scripts_;
    std::vector<bool> rightAligned_;
};

}  // namespace mondaro
