#pragma once

#include <vector>

#include "WordListModel.h"

namespace mondaro {

class Dictionary;

// The Query's results as the numbers of the matching words in the list of the result list's
// text language (the source language of the search): a row's text is read from the dictionary
// when the row is shown, so adding a batch costs one insertion and emptying costs no more than
// the view's reset, however many results there were.
class QueryResultModel : public WordListModel {
    Q_OBJECT
public:
    QueryResultModel(Dictionary& dictionary, const int& textLanguage, QObject* parent);

    // A batch of word numbers at the end, in order, in one insertion.
    void Append(const std::vector<int>& numbers);
    int Number(int row) const;

    std::string RowBytes(int row) const override;
    void Clear() override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;

private:
    Dictionary& dictionary_;
    std::vector<int> numbers_;
};

}  // namespace mondaro
