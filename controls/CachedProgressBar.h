#pragma once

#include <QPixmap>
#include <QProgressBar>

#include "StyleLook.h"

namespace mondaro {

// A progress bar that keeps the picture it last drew: the style draws it again only when what it
// shows changes (position, range, size, state, palette, style), so repainting a bar whose
// position stayed put is one copy. The style's progress bar takes several times as long to
// draw as the rows of a list, and the Query repaints its bar whenever the window paints.
class CachedProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit CachedProgressBar(QWidget* parent = nullptr);

    // How often the style has drawn the bar (for tests).
    int styleDrawings() const { return styleDrawings_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the picture shows; a bar whose key is the same looks the same.
    struct Key {
        StyleLook look;
        int minimum = 0, maximum = 0, value = 0;
        bool textVisible = false;
        QString text;
        bool operator==(const Key&) const = default;
    };

    Key key_;
    QPixmap picture_;
    int styleDrawings_ = 0;
};

}  // namespace mondaro
