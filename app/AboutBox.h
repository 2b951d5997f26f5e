#pragma once

#include <QPointer>

#include "WindowFollower.h"

class QWidget;

namespace mondaro {

class AboutDialog;
class DesktopShell;
class InterfaceFonts;

// The one About box of the main window: opened modally over the window unless one is open
// already, hidden and shown again with the window's trips to the tray, closed before the
// window closes. The dialog is a child window of the main window and deletes itself when it
// is done.
class AboutBox : public WindowFollower {
public:
    explicit AboutBox(QWidget& window) : window_(window) {}

    // Opens the box with its OK button in `language` and that language's font; false, and
    // nothing else, when one is open already.
    bool Open(DesktopShell& shell, int language, const InterfaceFonts& fonts);
    void Close();

    // WindowFollower
    void HideWithWindow() override;
    void ShowWithWindow() override;
    QWidget* FollowingWindow() const override;

    // The open box, or nullptr.
    AboutDialog* dialog() const;

private:
    QWidget& window_;
    QPointer<AboutDialog> dialog_;
};

}  // namespace mondaro
