/*
 * Paints the scroll bar in three layers: a stored groove picture, the slider drawn afresh by the
 * style, and a stored picture of the arrows. Both pictures belong to one key and are renewed
 * together when it changes.
 */
#include "CachedScrollBar.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace mondaro {

namespace {

constexpr QStyle::SubControls kGroove =
    QStyle::SC_ScrollBarGroove | QStyle::SC_ScrollBarAddPage | QStyle::SC_ScrollBarSubPage;
constexpr QStyle::SubControls kArrows = QStyle::SC_ScrollBarAddLine | QStyle::SC_ScrollBarSubLine |
                                        QStyle::SC_ScrollBarFirst | QStyle::SC_ScrollBarLast;

}  // namespace

CachedScrollBar::CachedScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

void CachedScrollBar::paintEvent(QPaintEvent*) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The slider's value enters only as "at an end": in a range of 0 to 100, going from 40 to 41
    // keeps the pictures, while going from 1 to 0 renews them.
    const Key key{StyleLookOf(*this, option), int(option.orientation),
                  int(option.activeSubControls), option.sliderValue == option.minimum,
                  option.sliderValue == option.maximum};
    if (groove_.isNull() || !(key == key_)) {
        groove_ = Draw(option, kGroove, key.look.pixelRatio);
        arrows_ = Draw(option, kArrows, key.look.pixelRatio);
        key_ = key;
        ++grooveDrawings_;
    }
    // In the style's own order: the arrows' edges lie over the slider's ends.
    QPainter painter(this);
    painter.drawPixmap(0, 0, groove_);
    option.subControls = QStyle::SC_ScrollBarSlider;
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    painter.drawPixmap(0, 0, arrows_);
}

// Each picture has the size of the whole bar, so its unpainted part must be transparent, or the
// arrows' picture would hide the slider and groove beneath it.
QPixmap CachedScrollBar::Draw(const QStyleOptionSlider& option, QStyle::SubControls parts,
                              qreal pixelRatio) const {
    QPixmap picture(size() * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QStyleOptionSlider partOption = option;
    partOption.subControls = parts;
    style()->drawComplexControl(QStyle::CC_ScrollBar, &partOption, &painter, this);
    return picture;
}

}  // namespace mondaro
