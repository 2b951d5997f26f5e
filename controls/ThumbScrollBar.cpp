/*
 * Skips the repaint for a value change when the look computed now equals the one recorded at the
 * last paint.
 */
#include "ThumbScrollBar.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace mondaro {

void ThumbScrollBar::sliderChange(SliderChange change) {
    // Before the first paint painted_ records nothing real, so the change goes on to the base
    // class.
    if (change == SliderValueChange && everPainted_ && CurrentLook() == painted_) return;
    QScrollBar::sliderChange(change);
}

void ThumbScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    painted_ = CurrentLook();
    everPainted_ = true;
}

ThumbScrollBar::Look ThumbScrollBar::CurrentLook() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
        value() == minimum(), value() == maximum()};
}

}  // namespace mondaro
