#pragma once

#include <QMenu>

#include <cstdint>

class QPoint;
class QWidget;

namespace mondaro {

// The system menu's commands (WM_SYSCOMMAND's wParam): the program's own About item, and
// minimising.
inline constexpr int kSysCommandAbout = 16;
inline constexpr int kSysCommandMinimize = 0xF020;

enum class SystemCommandAction { OpenAbout, HideToTray, Default };

// The toolkit keeps the low four bits of a command for itself, so they are cleared first.
SystemCommandAction DecideSystemCommand(uintptr_t command);

// The window manager's menu cannot take items of the program on Linux, so the window's own
// context menu holds the system menu's "&About..." item: on the tool bar, the logo, the
// window's background, wherever no child offers a menu of its own. Its commands reach the
// window as WM_SYSCOMMAND. A member of the main window, watching the window's events; the
// menu is its own.
class WindowMenu : public QObject {
    Q_OBJECT
public:
    explicit WindowMenu(QWidget& window);

    void Popup(const QPoint& globalPosition);
    QMenu& menu() { return menu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QMenu menu_;
};

}  // namespace mondaro
