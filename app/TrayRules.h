#pragma once

#include <QSystemTrayIcon>

#include <cstdint>
#include <vector>

namespace mondaro {

// The mouse messages of the tray icon, numbered as the shell numbers them (UM_TRAY_ICON's
// lParam).
inline constexpr intptr_t kTrayMouseMove = 0x200;
inline constexpr intptr_t kTrayButtonDown = 0x201;
inline constexpr intptr_t kTrayButtonUp = 0x202;

// The mouse messages one activation of the icon stands for, in order. The desktop reports a
// click only when it is over: the pointer's arrival, the button going down and coming up again.
// A double click (its first click came as a click already), the middle button and the menu's
// right click stand for none.
std::vector<intptr_t> TrayMessagesFor(QSystemTrayIcon::ActivationReason reason);

// What the main window knows when a tray message arrives.
struct TrayState {
    bool hiddenToTray = false;
    bool mainWindowAtHover = false;  // the main window was in front when the pointer came
    bool panelExpanded = false;      // the Source Text panel is open
    bool idle = true;                // no worker runs
};

enum class TrayAction {
    Nothing,
    NoteForeground,       // remember which window is in front now
    Show,                 // UM_SHOW_HIDE with lParam 1: back from the tray, or to the front
    Hide,                 // UM_SHOW_HIDE with lParam 0
    PasteIntoSourceText,  // the clipboard's text replaces the Source Text
};

// UM_TRAY_ICON: a click on the icon of a window in front hides it and brings any other back;
// its release pastes the clipboard into an open Source Text panel while no worker runs.
TrayAction DecideTrayMessage(intptr_t mouseMessage, const TrayState& state);

// Whether the main window counts as the one in front at a click on the icon: it is the active
// window, or it was until a moment before (a panel that takes the focus on a click takes it
// from the window first).
inline constexpr int64_t kForegroundGraceMs = 400;
bool WasInFrontAtClick(bool activeNow, bool wasActiveBefore, int64_t msSinceDeactivated);

// Hiding the window: into the tray while the icon is there; where the desktop has no tray, the
// window is minimised instead, so that its task bar entry still brings it back.
enum class HideMode { IntoTray, Minimise };
inline HideMode HideModeFor(bool trayIconShown) {
    return trayIconShown ? HideMode::IntoTray : HideMode::Minimise;
}

}  // namespace mondaro
