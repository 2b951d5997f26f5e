#pragma once

#include <QEvent>
#include <QObject>

namespace mondaro {

// What the application does with a key event before any window sees it.
enum class KeyAction {
    PassOn,      // the event goes on to its window
    Consume,     // swallowed
    HideWindow,  // swallowed; the main window hides (Escape pressed)
    Help,        // swallowed; the help command runs (F1 without modifiers)
};

// The window a key is typed in: the main window, or a dialog over it (Properties, About).
enum class KeyWindow { Main, Dialog };

// Escape in the main window hides it into the tray; in a dialog it is the dialog's (Cancel),
// as an open menu or drop-down takes it first. Enter always goes on, to the focused button or
// the dialog's default one. F1 without modifiers is help everywhere.
KeyAction DecideKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, KeyWindow window);

// Applies DecideKey to every key event of the application.
class KeyFilter : public QObject {
    Q_OBJECT
public:
    // `mainWindow` receives UM_SHOW_HIDE for an Escape typed in it; help goes to
    // helpRequested().
    explicit KeyFilter(QObject* mainWindow, QObject* parent = nullptr)
        : QObject(parent), mainWindow_(mainWindow) {}

signals:
    void helpRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* mainWindow_;
    bool escapeClosedPopup_ = false;
};

}  // namespace mondaro
