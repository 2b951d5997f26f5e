#pragma once

#include <QRect>
#include <QScrollBar>

namespace mondaro {

// A scroll bar that repaints on a change of its value only when that shows: its thumb moved on
// screen, or the value came to or left an end. The word list's bar spans every headword, so
// most moves, a typed key's among them, shift its thumb by less than a pixel.
class ThumbScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ThumbScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr)
        : QScrollBar(orientation, parent) {}

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Look {
        QRect thumb;
        bool atMinimum = false;
        bool atMaximum = false;
        bool operator==(const Look&) const = default;
    };
    Look CurrentLook() const;

    Look painted_;
    bool everPainted_ = false;
};

}  // namespace mondaro
