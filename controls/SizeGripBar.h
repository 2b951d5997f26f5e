#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

namespace mondaro {

// A thin bar along the bottom edge of its window, painted with grip lines. Dragging it asks
// the window for a new outer size that follows the pointer; the window decides (its width is
// fixed and its height snaps), and the bar then glues itself to the bottom edge again.
class SizeGripBar : public QWidget {
    Q_OBJECT
public:
    // The grip's cursor resource: a vertical resize cursor.
    static constexpr int kGripCursor = 100;
    // The gap between the bar's top and the window's client bottom.
    static constexpr int kBottomOffset = 13;

    explicit SizeGripBar(QWidget* parent = nullptr);

    // Takes the cursor of this resource number for the bar; an unknown number leaves the
    // default cursor.
    void LoadGripCursor(int cursorId);

    bool isDragging() const { return dragging_; }
    QPoint grabPoint() const { return grabPoint_; }

    // Ends a drag without a release, as when another window takes the mouse.
    void CancelMode();

    // Puts the bar back at the bottom of its parent's client area, keeping its left and right.
    void FollowParentBottom();

signals:
    // The outer size the window should take for the pointer at `globalPointer`. The receiver
    // resizes the window (or not) before the signal returns.
    void resizeRequested(const QSize& outerSize, const QPoint& globalPointer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QPoint grabPoint_;
    bool dragging_ = false;
};

}  // namespace mondaro
