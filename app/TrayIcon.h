#pragma once

#include <QElapsedTimer>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include "Language.h"

class QAction;
class QFont;
class QWidget;
class QWindow;

namespace mondaro {

// The main window's icon in the desktop's tray: icon 244 with the program's title as its tip,
// and a menu of Show or Hide, About and Exit in the interface language. It tells the window
// what happens to it as the window's own messages: UM_TRAY_ICON for a click, UM_SHOW_HIDE,
// UM_ABOUT and WM_CLOSE from the menu. It also keeps track of whether the window was in front
// just before a click. A member of the main window's tray part; the icon and its menu are its
// own and go with it.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    // `window` receives the messages and outlives the icon.
    explicit TrayIcon(QWidget& window);
    ~TrayIcon() override;

    // Puts the icon into the tray; false when the desktop has no tray at present.
    bool Add();
    void Remove();
    bool shown() const { return icon_.isVisible(); }

    // The menu's texts in `language`, in `font` (nullptr: the menu's own).
    void SetLanguage(int language, const QFont* font);
    // The first item reads Show while the window is hidden, else Hide.
    void SetWindowHidden(bool hidden);

    // Whether the window was the active one at the last click, or until a moment before it.
    bool WindowWasInFront() const;

    // An activation as the desktop reports it, turned into the window's messages.
    void Activate(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon& icon() { return icon_; }
    QMenu& menu() { return menu_; }
    QAction* showHideAction() const { return showHide_; }
    QAction* aboutAction() const { return about_; }
    QAction* exitAction() const { return exit_; }

private:
    void OnFocusWindowChanged(QWindow* focus);
    void UpdateTexts();

    QWidget& window_;
    // The menu before the icon, which shows it and goes first.
    QMenu menu_;
    QAction* showHide_ = nullptr;
    QAction* about_ = nullptr;
    QAction* exit_ = nullptr;
    QSystemTrayIcon icon_;
    int language_ = kEnglish;
    bool windowHidden_ = false;
    bool wasActive_ = false;
    QElapsedTimer sinceDeactivated_;
};

}  // namespace mondaro
