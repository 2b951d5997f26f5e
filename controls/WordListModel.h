#pragma once

#include <QAbstractListModel>

#include <string>

namespace mondaro {

// The rows of a WordListBox: code-page bytes, converted to Unicode only when a row is shown or
// read out (display and accessible text) in the list box's text language. Every row has the
// one height the list box draws at.
class WordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // `textLanguage` is the list box's, read at each conversion; it outlives the model.
    WordListModel(const int& textLanguage, QObject* parent);

    virtual std::string RowBytes(int row) const = 0;
    // Empties the model.
    virtual void Clear() = 0;

    void SetRowHeight(int height);

    // The list view asks for the index of every row each time it lays the rows out (31,000 for
    // a Query of one letter): answered with one check of the row, not the base class's calls.
    QModelIndex index(int row, int column = 0,
                      const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

protected:
    const int& textLanguage_;

private:
    int rowHeight_ = 1;
};

}  // namespace mondaro
