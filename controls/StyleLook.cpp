/*
 * Gathers the widget's and the option's values into one comparable record, the palette standing in
 * it by cache key.
 */
#include "StyleLook.h"

#include <QStyleOption>
#include <QWidget>

namespace mondaro {

StyleLook StyleLookOf(const QWidget& widget, const QStyleOption& option) {
    return StyleLook{widget.size(),         widget.devicePixelRatioF(), int(option.state),
                     int(option.direction), option.palette.cacheKey(),  widget.style()};
}

}  // namespace mondaro
