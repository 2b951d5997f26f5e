/*
 * Offers the window's own context menu and sorts system commands into actions. Choosing the menu
 * item only sends WM_SYSCOMMAND to the window.
 */
#include "WindowMenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QWidget>

#include "PrivateMessage.h"

namespace mondaro {

SystemCommandAction DecideSystemCommand(uintptr_t command) {
    // 0xF023 becomes 0xF020 and matches minimising; 16 is 0x10, so clearing the low four bits
    // leaves it intact.
    const uintptr_t id = command & ~uintptr_t{0xF};
    if (id == kSysCommandAbout) return SystemCommandAction::OpenAbout;
    if (id == kSysCommandMinimize) return SystemCommandAction::HideToTray;
    return SystemCommandAction::Default;
}

WindowMenu::WindowMenu(QWidget& window) : window_(window) {
    QAction* about = menu_.addAction(QStringLiteral("&About..."));
    QObject::connect(about, &QAction::triggered, &menu_,
                     [this] { SendPrivateMessage(&window_, WM_SYSCOMMAND, kSysCommandAbout, 0); });
    window_.installEventFilter(this);
}

bool WindowMenu::eventFilter(QObject* watched, QEvent* event) {
    // A context menu event reaches the window when no child took it.
    if (watched != &window_ || event->type() != QEvent::ContextMenu) return false;
    Popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    // Returning true ends the event here, so the window does not handle it as well.
    return true;
}

void WindowMenu::Popup(const QPoint& globalPosition) {
    menu_.popup(globalPosition);
}

}  // namespace mondaro
