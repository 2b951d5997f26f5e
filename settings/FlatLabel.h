#pragma once

#include <QLabel>

namespace mondaro {

// A label drawn by the program: the button face, and its text on one line, vertically centred,
// in the label's own font; right-aligned when its alignment says so.
class FlatLabel : public QLabel {
    Q_OBJECT
public:
    explicit FlatLabel(const QString& text = QString(), QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace mondaro
