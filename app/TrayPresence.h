#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QObject>

#include "TrayIcon.h"

class QWidget;

namespace mondaro {

class SourceTextPanel;
class WindowFollower;

// The main window's life between the screen and the tray: the tray icon, hidden or shown with
// the Properties window and an open About box following it, and the task bar entry, which the
// window has only while there is no tray icon to bring it back. A member of the main window.
class TrayPresence : public QObject {
    Q_OBJECT
public:
    // A click on the icon pastes into `panel`'s Source Text while `workerIdle` says no worker
    // runs. The panel is the window's and lives as long as it does.
    TrayPresence(QWidget& window, SourceTextPanel& panel, std::function<bool()> workerIdle);

    // A window that goes to the tray and back with the main window, the main window's own and
    // living as long as it does. One followed later is brought in front of one followed earlier.
    void Follow(WindowFollower& follower) { followers_.push_back(&follower); }
    // Adds the tray icon and, once it is there, takes the window's task bar entry away.
    void Create();

    // UM_TRAY_ICON with the mouse message of the icon.
    void OnTrayMessage(intptr_t mouseMessage);
    // UM_SHOW_HIDE: lParam 1 shows and activates, 0 hides.
    void ShowAndActivate();
    void Hide();
    // The window's minimised state changed, by the window manager or by the program (the
    // part watches the window's events for it).
    void OnMinimisedChanged(bool minimised);

    int hiddenToTray() const { return hiddenToTray_; }
    TrayIcon& icon() { return icon_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetHidden(bool hidden);
    void FollowTaskBar();

    QWidget& window_;
    SourceTextPanel& panel_;
    std::function<bool()> workerIdle_;
    std::vector<WindowFollower*> followers_;
    TrayIcon icon_;
    int hiddenToTray_ = 0;
    bool mainWindowAtHover_ = false;
};

}  // namespace mondaro
