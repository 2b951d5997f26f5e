#pragma once

#include <QPixmap>
#include <QScrollBar>
#include <QStyle>

#include "StyleLook.h"

class QStyleOptionSlider;

namespace mondaro {

// A scroll bar that keeps the pictures of its groove and arrows, which change only with its size
// and state, and has the style draw just the slider between them when it moves or its range
// changes.
// The style's groove is a gradient over the whole bar, which the raster engine splits across
// worker threads and waits for; a list whose results change repaints its scroll bar each time.
class CachedScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit CachedScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // How often the style has drawn the groove and arrows (for tests).
    int grooveDrawings() const { return grooveDrawings_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the groove and arrows show; the slider's position and size are not part of it.
    struct Key {
        StyleLook look;
        int orientation = 0;
        int activeSubControls = 0;
        // A style may draw an arrow that can go no further as disabled.
        bool atMinimum = false, atMaximum = false;
        bool operator==(const Key&) const = default;
    };

    QPixmap Draw(const QStyleOptionSlider& option, QStyle::SubControls parts,
                 qreal pixelRatio) const;

    Key key_;
    QPixmap groove_;
    QPixmap arrows_;
    int grooveDrawings_ = 0;
};

}  // namespace mondaro
