#pragma once

#include <atomic>
#include <cstdint>

#include <QObject>

#include "TrayIcon.h"

class QWidget;

namespace mondaro {

class AboutBox;
class PropertiesBridge;
class SourceTextPanel;

// The main window's life between the screen and the tray: the tray icon, hidden or shown with
// the Properties window and an open About box following it, and the task bar entry, which the
// window has only while there is no tray icon to bring it back. A member of the main window.
class TrayPresence : public QObject {
    Q_OBJECT
public:
    explicit TrayPresence(QWidget& window);

    // The parts that follow the window or that a click reaches; the main window's, living as
    // long as it does.
    struct Parts {
        SourceTextPanel* panel = nullptr;
        PropertiesBridge* properties = nullptr;
        AboutBox* about = nullptr;
        const std::atomic<int32_t>* idle = nullptr;
    };

    // Adds the tray icon and, once it is there, takes the window's task bar entry away.
    void Create(const Parts& parts);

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
    void PasteIntoSourceText();

    QWidget& window_;
    Parts parts_;
    TrayIcon icon_;
    int hiddenToTray_ = 0;
    bool mainWindowAtHover_ = false;
};

}  // namespace mondaro
