#pragma once

#include <QKeySequence>
#include <QWidget>

#include <mutex>
#include <vector>

#include "EdgeRect.h"
#include "ToolBarButton.h"

namespace mondaro {

// A row of picture buttons at fixed rectangles, painted by the bar itself. A released button
// sends its message synchronously to the bar's parent widget as
// SendPrivateMessage(parent, message, message, 0). The setters may be called from any thread;
// painting, the mouse and the keyboard stay on the bar's own thread. From the keyboard the bar
// is one Tab stop: the arrow keys choose among its enabled buttons, which shows the focus
// frame, and Space or Enter presses the chosen one; a bar without an enabled button is no stop.
class ToolBar : public QWidget {
    Q_OBJECT
public:
    explicit ToolBar(QWidget* parent = nullptr);

    // Appends a single-state button; the pictures are drawn at once at the icon size.
    void AddButton(const EdgeRect& rect, int iconWidth, int iconHeight, int normalId, int hotId,
                   int disabledId, int message);
    // Appends a two-state button: state 0 shows first, first + 1, first + 2 (normal, hot,
    // disabled), state 1 second, second + 1, second + 2.
    void AddTwoStateButton(const EdgeRect& rect, int iconWidth, int iconHeight, int firstId,
                           int secondId, int message);

    // Each answers false, changing nothing, for an index (or state) out of range.
    bool SetButtonDisabled(int index, bool disabled);  // setting it clears latched
    bool SetButtonLatched(int index, bool latched);    // setting it clears disabled
    bool SetButtonState(int index, int state);         // 0 <= state < the button's state count
    bool SetButtonName(int index, const QString& name);
    bool SetButtonShortcut(int index, const QKeySequence& key);

    void SetSunkenBorder(bool sunken);
    void SetRaisedButtons(bool raised);

    int ButtonCount() const;
    ToolBarButton Button(int index) const;  // a copy; a default button for an invalid index
    bool HoldsMouse() const;                // the bar follows the pointer until it leaves
    // The button the keyboard has chosen, -1 for none; it shows the focus frame while the bar
    // has the focus.
    int FocusedButton() const { return focusedButton_; }
    // What a click on an enabled button does: its message to the bar's parent. False, sending
    // nothing, for a disabled button or an invalid index.
    bool PressButton(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool IsValidIndex(int index) const;  // call with mutex_ held
    // Draws every button's pictures for `ratio`, the screen's device pixel ratio; call with
    // mutex_ held.
    void DrawIcons(ToolBarButton& button, qreal ratio) const;
    std::vector<ToolBarButton> Buttons() const;
    void RepaintButtons(const std::vector<int>& indexes);
    void RepaintButtonFromAnyThread(int index);
    void HandleMove(QPoint point);
    void FocusButton(int index);
    // After a change of the buttons, on the bar's thread: a stop only while a button is enabled.
    void FollowEnabledButtons();

    mutable std::mutex mutex_;  // guards buttons_ and the flags below
    std::vector<ToolBarButton> buttons_;
    bool sunkenBorder_ = false;
    bool flat_ = true;
    qreal iconsRatio_ = 1;  // the device pixel ratio the pictures are drawn for
    bool holdsMouse_ = false;
    int focusedButton_ = -1;  // the bar's thread only
};

}  // namespace mondaro
