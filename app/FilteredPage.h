#pragma once

#include <QWidget>

namespace mondaro {

// The page of the user's own word list. Its list comes with the saved lists.
class FilteredPage : public QWidget {
    Q_OBJECT
public:
    explicit FilteredPage(QWidget* parent = nullptr);
};

}  // namespace mondaro
