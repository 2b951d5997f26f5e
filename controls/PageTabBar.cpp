#include "PageTabBar.h"

#include <QPainter>
#include <QStyleOptionTab>

#include "ControlAccessibles.h"
#include "ControlPainter.h"
#include "ControlText.h"
#include "SystemColors.h"
#include "TabCaptionLayout.h"

namespace mondaro {

namespace {

// The tab's own frame keeps this much of its rectangle.
constexpr int kTabFrame = 2;

}  // namespace

PageTabBar::PageTabBar(QWidget* parent) : QTabBar(parent) {
    InstallControlAccessibles();
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(false);
    setDrawBase(true);
}

void PageTabBar::SetCaptionMargins(QSize margins) {
    margins_ = margins;
    updateGeometry();
    // Tab sizes are cached by the bar; a caption change makes it measure again.
    for (int i = 0; i < count(); ++i)
        setTabText(i, tabText(i));
    update();
}

void PageTabBar::SetCaptionRowHeight(int height) {
    captionRowHeight_ = height;
    SetCaptionMargins(margins_);
}

QRect PageTabBar::CaptionArea(int index) const {
    // The bottom edge is not inset: an 80 by 24 tab at (0, 0) gives a 76 by 22 area starting at
    // (2, 2).
    return tabRect(index).adjusted(kTabFrame, kTabFrame, -kTabFrame, 0);
}

QSize PageTabBar::tabSizeHint(int index) const {
    QStringList captions;
    std::vector<int> widths;
    for (int i = 0; i < count(); ++i) {
        captions.append(tabText(i));
        widths.push_back(fontMetrics().horizontalAdvance(CaptionOf(tabText(i))));
    }
    const QSize fixed = FixedTabSize(captions, fontMetrics(), margins_);
    // The tab control's width is what the tabs have; unplaced, they take what they ask for.
    const int available =
        parentWidget() ? parentWidget()->width() - 2 * kTabFrame * count() : QWIDGETSIZE_MAX;
    const int width = TabWidthWithin(widths, index, margins_.width(), available);
    const int height = captionRowHeight_ > 0 ? captionRowHeight_ : fixed.height();
    return QSize(width + 2 * kTabFrame, height + kTabFrame);
}

QSize PageTabBar::minimumTabSizeHint(int index) const {
    return tabSizeHint(index);
}

void PageTabBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        option.text.clear();
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);

        const QString caption = CaptionOf(tabText(i));
        const QRect area = CaptionArea(i);
        const QSize size(metrics.horizontalAdvance(caption), metrics.height());
        painter.save();
        painter.setClipRect(area);
        painter.fillRect(area, SystemColorOf(SystemColor::ButtonFace));
        painter.setPen(SystemColorOf(SystemColor::WindowText));
        const QRect text(CentredCaptionOrigin(area, size), size);
        painter.drawText(text, Qt::TextSingleLine | Qt::TextDontClip, caption);
        // The current tab carries the focus frame round its caption while the bar has the focus.
        if (hasFocus() && i == currentIndex())
            ControlPainter::FocusFrame(painter, *this, text.adjusted(-2, 0, 2, 0) & area);
        painter.restore();
    }
}

}  // namespace mondaro
