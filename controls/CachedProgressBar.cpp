/*
 * Paints the bar from a stored picture: paintEvent sums up what the bar shows in a key, has the
 * style redraw the picture when that key differs from the stored one, then copies it to the
 * widget.
 */
#include "CachedProgressBar.h"

#include <QPainter>
#include <QStyleOptionProgressBar>
#include <QStylePainter>

namespace mondaro {

CachedProgressBar::CachedProgressBar(QWidget* parent) : QProgressBar(parent) {}

void CachedProgressBar::paintEvent(QPaintEvent*) {
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    const Key key{StyleLookOf(*this, option),
                  option.minimum,
                  option.maximum,
                  option.progress,
                  option.textVisible,
                  option.textVisible ? option.text : QString()};
    if (picture_.isNull() || !(key == key_)) {
        // Sized in device pixels: a 100 by 20 bar at ratio 1.5 gets a 150 by 30 picture.
        picture_ = QPixmap(size() * key.look.pixelRatio);
        picture_.setDevicePixelRatio(key.look.pixelRatio);
        // Transparent where the style leaves the page showing (its rounded corners).
        picture_.fill(Qt::transparent);
        QStylePainter painter(&picture_, this);
        painter.drawControl(QStyle::CE_ProgressBar, option);
        key_ = key;
        ++styleDrawings_;
    }
    QPainter(this).drawPixmap(0, 0, picture_);
}

}  // namespace mondaro
