#pragma once

#include <QGroupBox>

namespace mondaro {

// A group box drawn by the program: an etched frame whose top runs through the middle of the
// caption, the caption's opaque background interrupting it at the left or the right end.
class FlatGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit FlatGroupBox(QWidget* parent = nullptr);

    // The caption's font, nullptr for the box's own. Not owned; no repaint of its own.
    const QFont* drawingFont = nullptr;

    void SetCaptionRightAligned(bool right) { captionRightAligned_ = right; }
    bool captionRightAligned() const { return captionRightAligned_; }

    // Where the caption with its spaces goes, for a caption of that size.
    QRect CaptionRect(const QSize& caption) const;

    // The caption as drawn in the drawing font: its band (as high as its letters and a pixel
    // above them, the frame's top through its middle) and the baseline in the box.
    struct Caption {
        QRect rect;
        int baseline = 0;
    };
    Caption CaptionLayout() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool captionRightAligned_ = false;
};

}  // namespace mondaro
