#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include <array>

class QObject;

namespace mondaro {

// A small button showing one of two picture pairs (normal, pressed) according to a state that
// its owner sets. A click, Space or Enter while it has the focus, or the accessibility Press
// action sends the current state's private message to the main window, not to the button's
// parent.
class BitmapStateButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kMaxStates = 2;

    explicit BitmapStateButton(QWidget* parent = nullptr);

    // Adds a state with the pictures of these resource numbers; the button takes the size of
    // the first normal picture. A pair beyond the second is ignored.
    void AddStatePair(int normalPictureId, int pressedPictureId, int message);
    void AddStatePair(const QPixmap& normal, const QPixmap& pressed, int message);

    int stateCount() const { return count_; }
    // -1 until the owner sets it; the button draws and sends nothing while it has no state.
    int state() const { return state_; }
    void setState(int state);

    // The receiver of the messages (the application's main window).
    void SetMainWindow(QObject* mainWindow) { mainWindow_ = mainWindow; }

    // The picture the button shows now: the pressed one of its state while the left button,
    // pressed on it, is held.
    QPixmap CurrentPicture() const;

    // Ends a press without a click, as when another window takes the mouse.
    void CancelMode();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool HasState() const { return state_ >= 0 && state_ < count_; }
    // The pictures of resource numbers drawn anew for the screen's device pixel ratio.
    void DrawPictures(qreal ratio);

    std::array<QPixmap, kMaxStates> normal_;
    std::array<QPixmap, kMaxStates> pressed_;
    std::array<int, kMaxStates> messages_{};
    // The resource numbers of the pictures, 0 for those given as pixmaps.
    std::array<int, kMaxStates> normalIds_{};
    std::array<int, kMaxStates> pressedIds_{};
    qreal picturesRatio_ = 1;
    int count_ = 0;
    int state_ = -1;
    bool held_ = false;
    QObject* mainWindow_ = nullptr;
};

}  // namespace mondaro
