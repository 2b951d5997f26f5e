#pragma once

#include <QListWidgetItem>

#include <string>

namespace mondaro {

// A row of a word list: the code-page bytes it was given, shown and read out (display and
// accessible text) in Unicode through its list's textLanguage, converted when asked.
class WordListItem : public QListWidgetItem {
public:
    explicit WordListItem(const std::string& bytes);

    const std::string& bytes() const { return bytes_; }
    QVariant data(int role) const override;

private:
    std::string bytes_;
};

}  // namespace mondaro
