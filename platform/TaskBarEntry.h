#pragma once

class QWidget;

namespace mondaro {

enum class TaskBarEntry { Shown, Skipped };

// Gives the top-level `window` a task bar entry, or takes it away (the EWMH state
// _NET_WM_STATE_SKIP_TASKBAR on X11). The state is the window's own: a window manager drops it
// when the window is hidden, so it is set again after each show. Nothing happens on a session
// that is not X11.
void SetTaskBarEntry(QWidget& window, TaskBarEntry entry);

// Whether the window's state, as the X server holds it now, skips the task bar; false off X11.
bool SkipsTaskBar(QWidget& window);

}  // namespace mondaro
