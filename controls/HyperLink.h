#pragma once

#include <QLabel>

namespace mondaro {

class DesktopShell;

// A label that shows its text, a web address, underlined in blue on a transparent background,
// shows the hand cursor over itself, and asks the desktop shell to open its text when clicked.
// From the keyboard it is a Tab stop that Enter or Space follows; assistive technology sees a
// link. Whether the shell can open it is not examined: a text that is no address goes to the shell
// all the same.
class HyperLink : public QLabel {
    Q_OBJECT
public:
    // The shell must outlive the link.
    HyperLink(DesktopShell& shell, const QString& address, QWidget* parent = nullptr);

    // The hand cursor's resource.
    static constexpr int kHandCursor = 101;

    // What a click does: hands the text to the shell.
    void Follow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    DesktopShell& shell_;
};

}  // namespace mondaro
