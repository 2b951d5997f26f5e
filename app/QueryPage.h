#pragma once

#include <QWidget>

namespace mondaro {

// The page of the Query search's results. Its list and progress come with the search.
class QueryPage : public QWidget {
    Q_OBJECT
public:
    explicit QueryPage(QWidget* parent = nullptr);
};

}  // namespace mondaro
