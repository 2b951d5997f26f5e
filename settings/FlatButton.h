#pragma once

#include <QPushButton>

namespace mondaro {

// A push button drawn by the program: a 3-D frame, pushed while pressed, and its caption
// centred in the drawing font, with a focus rectangle 4 pixels inside when it has the focus.
class FlatButton : public QPushButton {
    Q_OBJECT
public:
    explicit FlatButton(QWidget* parent = nullptr);

    // The caption's font, nullptr for the button's own. Not owned; the button does not repaint
    // when it changes.
    const QFont* drawingFont = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace mondaro
