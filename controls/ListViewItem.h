#pragma once

#include <QStandardItem>

#include <string>

namespace mondaro {

// A cell of a FullRowListView: the code-page bytes it was given, shown and read out (display and
// accessible text) in Unicode through the language its view keeps, converted when asked. The
// view outlives its items (they belong to its model), so the language it points to stays.
class ListViewItem : public QStandardItem {
public:
    ListViewItem(const std::string& bytes, const int& language);

    const std::string& bytes() const { return bytes_; }
    // New bytes for the cell: its view repaints it, and lays nothing out again.
    void SetBytes(const std::string& bytes);
    QVariant data(int role) const override;
    int type() const override { return UserType; }

private:
    std::string bytes_;
    const int& language_;
};

}  // namespace mondaro
