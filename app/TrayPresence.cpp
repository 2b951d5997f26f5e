#include "TrayPresence.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QWidget>

#include "AboutBox.h"
#include "AboutDialog.h"
#include "Messages.h"
#include "PropertiesBridge.h"
#include "PropertiesDialog.h"
#include "SourceTextPanel.h"
#include "TaskBarEntry.h"
#include "TrayRules.h"

namespace mondaro {

TrayPresence::TrayPresence(QWidget& window) : window_(window), icon_(window) {
    window_.installEventFilter(this);
}

bool TrayPresence::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange)
        OnMinimisedChanged(window_.isMinimized());
    return false;
}

void TrayPresence::Create(const Parts& parts) {
    parts_ = parts;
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
    state.panelExpanded = parts_.panel && parts_.panel->sizing().panelExpanded;
    state.idle = parts_.idle == nullptr || parts_.idle->load() == 1;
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
            PasteIntoSourceText();
            break;
    }
}

void TrayPresence::ShowAndActivate() {
    if (hiddenToTray_ == 1) {
        SetHidden(false);
        window_.showNormal();
        if (parts_.properties && parts_.properties->shown() == 1)
            parts_.properties->dialog()->show();
        if (parts_.about) parts_.about->ShowWithWindow();
    } else if (window_.isMinimized()) {
        window_.showNormal();
    }
    window_.show();
    // The window manager drops the state when the window is hidden.
    FollowTaskBar();
    window_.raise();
    window_.activateWindow();
    // A dialog open over the window comes back in front of it and takes the keyboard: the
    // About box before Properties, which it may cover.
    QWidget* dialog = nullptr;
    if (parts_.about && parts_.about->dialog())
        dialog = parts_.about->dialog();
    else if (parts_.properties && parts_.properties->shown() == 1)
        dialog = parts_.properties->dialog();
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
        if (parts_.properties && parts_.properties->shown() == 1)
            parts_.properties->dialog()->hide();
        if (parts_.about) parts_.about->HideWithWindow();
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
    if (parts_.panel) parts_.panel->SetWindowHidden(hidden);
    icon_.SetWindowHidden(hidden);
}

void TrayPresence::PasteIntoSourceText() {
    QPlainTextEdit* edit = parts_.panel ? parts_.panel->sourceTextEdit() : nullptr;
    if (edit == nullptr) return;
    edit->selectAll();
    edit->ensureCursorVisible();
    edit->textCursor().removeSelectedText();
    // The edit's change restarts the countdown, so the text is translated shortly.
    edit->paste();
}

}  // namespace mondaro
