#pragma once

#include <QSize>

class QStyle;
class QStyleOption;
class QWidget;

namespace mondaro {

// What a style's picture of a widget depends on besides the widget's own values: its size and
// pixel ratio, its state and direction, its palette and the style itself. A widget that keeps
// a picture the style drew draws it again once any of these changes.
struct StyleLook {
    QSize size;
    qreal pixelRatio = 0;
    int state = 0;
    int direction = 0;
    qint64 palette = 0;
    const QStyle* style = nullptr;
    bool operator==(const StyleLook&) const = default;
};

// The look of `widget` drawn with `option` (as its initStyleOption fills it).
StyleLook StyleLookOf(const QWidget& widget, const QStyleOption& option);

}  // namespace mondaro
