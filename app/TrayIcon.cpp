/*
 * Turns tray clicks and menu choices into messages to the main window, which does the actual
 * showing, hiding and closing. The language and hidden state are stored here, and a change to
 * either rewrites the menu texts. Focus changes are timed as well, because the click itself may
 * take the focus away before it is reported.
 */
#include "TrayIcon.h"

#include <QAction>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "ControlText.h"
#include "LocalText.h"
#include "Messages.h"
#include "ProductName.h"
#include "ResourceIcons.h"
#include "TrayRules.h"

namespace mondaro {

namespace {}  // namespace

TrayIcon::TrayIcon(QWidget& window) : window_(window) {
    showHide_ = menu_.addAction(QString());
    about_ = menu_.addAction(QString());
    menu_.addSeparator();
    exit_ = menu_.addAction(QString());
    connect(showHide_, &QAction::triggered, this, [this] {
        // The flag is read when the item is chosen, so the request matches its text: 1 for Show, 0
        // for Hide.
        SendPrivateMessage(&window_, UM_SHOW_HIDE, UM_SHOW_HIDE, windowHidden_ ? 1 : 0);
    });
    connect(about_, &QAction::triggered, this,
            [this] { SendPrivateMessage(&window_, UM_ABOUT, UM_ABOUT, 0); });
    // Posted: the window may close while the menu is still on its way out.
    connect(exit_, &QAction::triggered, this,
            [this] { PostPrivateMessage(&window_, WM_CLOSE, WM_CLOSE, 0); });
    // Needs all three actions to exist, since it sets the text of each.
    UpdateTexts();

    icon_.setIcon(ResourceIcon(kIconTray));
    icon_.setToolTip(QString::fromLatin1(kProductName));
    icon_.setContextMenu(&menu_);
    connect(&icon_, &QSystemTrayIcon::activated, this, &TrayIcon::Activate);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TrayIcon::OnFocusWindowChanged);
}

TrayIcon::~TrayIcon() {
    Remove();
}

bool TrayIcon::Add() {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
    icon_.show();
    return icon_.isVisible();
}

void TrayIcon::Remove() {
    icon_.hide();
}

void TrayIcon::SetLanguage(int language, const QFont* font) {
    language_ = language;
    // A null font leaves the menu's present font in place.
    if (font) menu_.setFont(*font);
    menu_.setLayoutDirection(IsRightToLeftLanguage(language) ? Qt::RightToLeft : Qt::LeftToRight);
    UpdateTexts();
}

void TrayIcon::SetWindowHidden(bool hidden) {
    windowHidden_ = hidden;
    UpdateTexts();
}

void TrayIcon::UpdateTexts() {
    showHide_->setText(
        LocalText(windowHidden_ ? InterfaceText::Show : InterfaceText::Hide, language_));
    about_->setText(LocalText(InterfaceText::AboutTip, language_));
    exit_->setText(LocalText(InterfaceText::ExitTip, language_));
}

bool TrayIcon::WindowWasInFront() const {
    // An invalid timer has no meaningful elapsed time, so -1 stands for a window that has not lost
    // the focus since it last had it.
    const qint64 since = sinceDeactivated_.isValid() ? sinceDeactivated_.elapsed() : -1;
    return WasInFrontAtClick(window_.isActiveWindow(), wasActive_, since);
}

void TrayIcon::OnFocusWindowChanged(QWindow* focus) {
    const QWindow* main = window_.windowHandle();
    // Until the native window is created there is nothing to compare the focus with.
    if (main == nullptr) return;
    if (focus == main) {
        wasActive_ = true;
        sinceDeactivated_.invalidate();
    } else if (wasActive_ && !sinceDeactivated_.isValid()) {
        // Started only at the first loss, so later moves between other windows don't restart it:
        // focus lost at 0 ms, moved on at 300 and clicked at 500 gives 500, not 200.
        sinceDeactivated_.start();
    }
}

void TrayIcon::Activate(QSystemTrayIcon::ActivationReason reason) {
    for (intptr_t message : TrayMessagesFor(reason))
        SendPrivateMessage(&window_, UM_TRAY_ICON, UM_TRAY_ICON, message);
}

}  // namespace mondaro
