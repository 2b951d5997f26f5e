#include "TitleTipRules.h"

namespace mondaro {

namespace {

// The tip's one-pixel border and the pixel of room the text keeps inside it.
constexpr int kTipPaddingX = 2;
constexpr int kTipPaddingY = 1;

}  // namespace

bool NeedsTitleTip(int rowWidth, int textWidth) {
    return textWidth + kTitleTipMargin > rowWidth;
}

QRect TitleTipRect(const QRect& rowOnScreen, QSize textSize) {
    return QRect(rowOnScreen.left(), rowOnScreen.top() - kTipPaddingY,
                 textSize.width() + 2 * kTipPaddingX, textSize.height() + 2 * kTipPaddingY);
}

bool KeepsTitleTip(const QRect& rowOnScreen, QPoint screenPoint) {
    const int x = screenPoint.x();
    const int y = screenPoint.y();
    return x >= rowOnScreen.left() && x <= rowOnScreen.left() + rowOnScreen.width() &&
           y >= rowOnScreen.top() - 1 && y <= rowOnScreen.top() + rowOnScreen.height();
}

}  // namespace mondaro
