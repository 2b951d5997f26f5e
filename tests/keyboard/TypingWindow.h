#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace mondaro {

// A text field in a window of its own that has the keyboard focus, and records the key presses
// that reach it.
class RecordingEdit : public QLineEdit {
public:
    QList<int> pressedKeys;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        pressedKeys.append(event->key());
        QLineEdit::keyPressEvent(event);
    }
};

struct TypingWindow {
    QWidget window;
    RecordingEdit* edit = new RecordingEdit;

    TypingWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
    }
    // Shows the window and gives the field the focus; false when the platform will not.
    bool Show(QWidget* extra = nullptr) {
        if (extra != nullptr) window.layout()->addWidget(extra);
        window.show();
        QApplication::setActiveWindow(&window);
        edit->setFocus();
        return QTest::qWaitForWindowActive(&window) && QApplication::focusWidget() == edit;
    }
};

}  // namespace mondaro
