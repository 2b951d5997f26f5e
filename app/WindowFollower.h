#pragma once

class QWidget;

namespace mondaro {

// A window of the program that goes into the tray with the main window and comes back with it
// (the Properties window, an open About box).
class WindowFollower {
public:
    virtual void HideWithWindow() = 0;
    virtual void ShowWithWindow() = 0;
    // The window while it belongs on screen with the main window; nullptr otherwise.
    virtual QWidget* FollowingWindow() const = 0;

protected:
    ~WindowFollower() = default;
};

}  // namespace mondaro
