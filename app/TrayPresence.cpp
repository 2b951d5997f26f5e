#include "TrayPresence.h"

#include <QEvent>
#include <QWidget>

#include "Messages.h"
#include "SourceTextPanel.h"
#include "TaskBarEntry.h"
#include "TrayRules.h"
#include "WindowFollower.h"

namespace mondaro {

TrayPresence::TrayPresence(QWidget& window, SourceTextPanel& panel,
                           std::function<bool()> workerIdle)
    : window_(window), panel_(panel), workerIdle_(std::move(workerIdle)), icon_(window) {
    window_.installEventFilter(this);
}

bool TrayPresence::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange)
        OnMinimisedChanged(window_.isMinimized());
    return false;
}

void TrayPresence::Create() {
    mainWindowAtHover_ = false;
    icon_.Add();
    FollowTaskBar();
}

void TrayPresence::FollowTaskBar() {
    SetTaskBarEntry(window_, icon_.shown() ? TaskBarEntry::Skipped : TaskBarEntry::Shown);
}

void TrayPresence::OnTrayMessage(intptr_t mouseMessage) {
    TrayState state;
    state.hiddenToTray = hiddenToTray_ == 1;
    state.mainWindowAtHover = mainWindowAtHover_;
    state.panelExpanded = panel_.sizing().panelExpanded;
    state.idle = workerIdle_();
    switch (DecideTrayMessage(mouseMessage, state)) {
        case TrayAction::Nothing:
            break;
        case TrayAction::NoteForeground:
            mainWindowAtHover_ = icon_.WindowWasInFront();
            break;
        case TrayAction::Show:
            ShowAndActivate();
            break;
        case TrayAction::Hide:
            Hide();
            break;
        case TrayAction::PasteIntoSourceText:
            panel_.ReplaceSourceTextWithClipboard();
            break;
    }
}

void TrayPresence::ShowAndActivate() {
    if (hiddenToTray_ == 1) {
        SetHidden(false);
        window_.showNormal();
        for (WindowFollower* follower : followers_)
            follower->ShowWithWindow();
    } else if (window_.isMinimized()) {
        window_.showNormal();
    }
    window_.show();
    // The window manager drops the state when the window is hidden.
    FollowTaskBar();
    window_.raise();
    window_.activateWindow();
    // A dialog open over the window comes back in front of it and takes the keyboard: the
    // one followed last (the About box before Properties, which it may cover).
    QWidget* dialog = nullptr;
    for (auto follower = followers_.rbegin(); follower != followers_.rend() && !dialog; ++follower)
        dialog = (*follower)->FollowingWindow();
    if (dialog == nullptr || !dialog->isVisible()) return;
    dialog->raise();
    dialog->activateWindow();
}

void TrayPresence::Hide() {
    if (hiddenToTray_ == 1) return;
    SetHidden(true);
    // A panel started after the program (at a session's start) has its tray by now.
    if (!icon_.shown()) icon_.Add();
    if (HideModeFor(icon_.shown()) == HideMode::IntoTray) {
        // Hidden without minimising first: a request to minimise would reach the window
        // manager after the window had gone, and could minimise it again once it is back.
        window_.hide();
        for (WindowFollower* follower : followers_)
            follower->HideWithWindow();
    } else {
        // Without a tray the task bar entry is the way back.
        SetTaskBarEntry(window_, TaskBarEntry::Shown);
        window_.showMinimized();
    }
}

void TrayPresence::OnMinimisedChanged(bool minimised) {
    if (minimised) {
        // The minimise button: into the tray, once the window manager has done its part.
        if (hiddenToTray_ == 0 && window_.isVisible())
            PostPrivateMessage(&window_, UM_SHOW_HIDE, UM_SHOW_HIDE, 0);
    } else if (hiddenToTray_ == 1 && window_.isVisible()) {
        // Restored from the task bar where there is no tray.
        SetHidden(false);
    }
}

void TrayPresence::SetHidden(bool hidden) {
    hiddenToTray_ = hidden ? 1 : 0;
    panel_.SetWindowHidden(hidden);
    icon_.SetWindowHidden(hidden);
}

}  // namespace mondaro
