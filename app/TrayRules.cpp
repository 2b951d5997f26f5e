/*
 * Turns tray icon activity into decisions without touching a window or keeping state. One
 * activation unrolls into mouse messages, and each is judged on the state passed with it. That
 * state has to be current for every message: the release pastes only if the press before it has
 * already cleared hiddenToTray.
 */
#include "TrayRules.h"

namespace mondaro {

std::vector<intptr_t> TrayMessagesFor(QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger) return {kTrayMouseMove, kTrayButtonDown, kTrayButtonUp};
    return {};
}

TrayAction DecideTrayMessage(intptr_t mouseMessage, const TrayState& state) {
    switch (mouseMessage) {
        case kTrayMouseMove:
            return TrayAction::NoteForeground;
        case kTrayButtonDown:
            if (state.hiddenToTray) return TrayAction::Show;
            return state.mainWindowAtHover ? TrayAction::Hide : TrayAction::Show;
        case kTrayButtonUp:
            // After the button-down, so one click on a hidden window shows it and pastes.
            if (!state.hiddenToTray && state.panelExpanded && state.idle)
                return TrayAction::PasteIntoSourceText;
            return TrayAction::Nothing;
        default:
            return TrayAction::Nothing;
    }
}

bool WasInFrontAtClick(bool activeNow, bool wasActiveBefore, int64_t msSinceDeactivated) {
    if (activeNow) return true;
    // With the 400 ms grace, a window deactivated 400 ms ago still counts, one at 401 does not,
    // and a negative time never does.
    return wasActiveBefore && msSinceDeactivated >= 0 && msSinceDeactivated <= kForegroundGraceMs;
}

}  // namespace mondaro
