#pragma once

#include <QEvent>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>

class QMouseEvent;

namespace mondaro {

// A small bordered popup that shows the whole text of a list row the list cuts, laid exactly
// over the row's own text. While it shows, it watches every pointer movement of the program and
// hides once the pointer leaves the row, at a key press, a button press or a wheel turn, and
// when the program loses the focus. What the pointer does on the tip itself is passed on to the
// window beneath it, so a click on the tip is a click on the row, and two within the double-click
// time a double click. Owned by its list (Qt parent), yet a window of its own that never takes
// the focus.
class TitleTip : public QWidget {
    Q_OBJECT
public:
    explicit TitleTip(QWidget* list);
    ~TitleTip() override;

    // Shows `text` over the row `row` (in the list's coordinates) if the row cuts it; nothing
    // happens while the tip shows already or while no window of the program has the focus.
    void Show(const QRect& row, const QString& text);
    // The same for a text drawn in `font` rather than the list's own.
    void Show(const QRect& row, const QString& text, const QFont& font);
    void Hide();

    QString Text() const { return text_; }
    // The row the tip covers, in screen coordinates.

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool IsOwnEvent(QObject* watched) const;
    QWidget* WidgetUnder(QPoint global) const;
    // Sends the event, as `type`, to the widget under its point once the tip is out of the way.
    void PassOn(const QMouseEvent& event, QEvent::Type type);

    QWidget* list_;
    QString text_;
    QRect rowOnScreen_;
    // Time stamp of the last left press on the tip.
    uint64_t lastLeftPress_ = 0;
    bool hasLeftPress_ = false;
};

}  // namespace mondaro
