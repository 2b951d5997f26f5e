#pragma once

#include <string>
#include <vector>

#include "WordListModel.h"

namespace mondaro {

// Rows held as the bytes they were given: the list box's own model (the Main page's window of
// entries, any list filled row by row).
class WordRowsModel : public WordListModel {
    Q_OBJECT
public:
    using WordListModel::WordListModel;

    void Append(const std::string& bytes);
    // All rows at once, in one reset of the view.
    void SetRows(std::vector<std::string> rows);

    std::string RowBytes(int row) const override;
    void Clear() override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;

private:
    std::vector<std::string> rows_;
};

}  // namespace mondaro
