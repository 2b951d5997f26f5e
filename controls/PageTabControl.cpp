/*
 * Puts a tab bar along the top of the control and paints the page frame in what remains below. Tab
 * queries and changes go straight to the bar, whose change signal is passed on. No layout manager
 * is involved, so whatever may alter the bar's size has to end in LayOutBar().
 */
#include "PageTabControl.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>

#include <algorithm>

#include "PageTabBar.h"

namespace mondaro {

namespace {

constexpr int kTabMarginX = 12;
constexpr int kTabMarginY = 3;

}  // namespace

PageTabControl::PageTabControl(QWidget* parent) : QWidget(parent), bar_(new PageTabBar(this)) {
    // Interface-language captions replace these when the language is applied.
    for (const char* caption : {"Main", "Filtered", "Query"})
        bar_->addTab(QString(caption));
    setFocusProxy(bar_);
    setFocusPolicy(bar_->focusPolicy());
    // Connected after the tabs are added, so the bar's selection of its first tab is not passed
    // on.
    connect(bar_, &QTabBar::currentChanged, this, &PageTabControl::currentChanged);
    // Fixes the height from the font at construction: a 16 pixel line gives 16 + 2 * 3 = 22. Later
    // font changes affect only the widths.
    bar_->SetCaptionRowHeight(fontMetrics().height() + 2 * kTabMarginY);
    LayOutBar();
}

int PageTabControl::currentIndex() const {
    return bar_->currentIndex();
}

void PageTabControl::setCurrentIndex(int index) {
    bar_->setCurrentIndex(index);
}

int PageTabControl::count() const {
    return bar_->count();
}

void PageTabControl::SetTabCaption(int index, const QString& caption) {
    bar_->setTabText(index, caption);
    LayOutBar();
}

QString PageTabControl::TabCaption(int index) const {
    return bar_->tabText(index);
}

void PageTabControl::SetTabMargins() {
    bar_->SetCaptionMargins(QSize(kTabMarginX, kTabMarginY));
    LayOutBar();
}

QRect PageTabControl::CurrentTabRect() const {
    return bar_->tabRect(bar_->currentIndex()).translated(bar_->pos());
}

// With a bar 24 high in a control 300 high, the page is 276 high from y = 24; a control lower than
// its bar gets height 0.
QRect PageTabControl::PageArea() const {
    const int top = bar_->sizeHint().height();
    return QRect(0, top, width(), std::max(height() - top, 0));
}

void PageTabControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = PageArea();
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = bar_->sizeHint();
    frame.tabBarRect = bar_->geometry();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

void PageTabControl::resizeEvent(QResizeEvent*) {
    LayOutBar();
}

void PageTabControl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The bar takes the control's font; its tabs follow it.
    if (event->type() == QEvent::FontChange) LayOutBar();
}

// The bar spans at least the whole control, and more if its tabs ask for it. Tab widths are fitted
// to this control's width, so a resize comes here too.
void PageTabControl::LayOutBar() {
    const QSize size = bar_->sizeHint();
    bar_->setGeometry(0, 0, std::max(size.width(), width()), size.height());
}

}  // namespace mondaro
