#include "KeyboardEmulationApp.h"

#include <QApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include <string>

#include "CodePage.h"
#include "KeyDelivery.h"
#include "PrivateMessage.h"
#include "VirtualKeys.h"

namespace mondaro {

namespace {

// The toolkit hands a key event first to the window and then to its focused widget, and passes
// one the widget ignores on to the parents; the stroke is translated once, at the widget that
// has the focus.
bool IsStrokeTarget(const QObject* watched) {
    if (!watched->isWidgetType()) return false;
    const QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr) return watched == focus;
    return static_cast<const QWidget*>(watched)->isWindow();
}

KeyStroke StrokeOf(const QKeyEvent& event, const KeyStates& states, int virtualKey, int scanCode) {
    // A stroke with Alt (and without Ctrl) is a system stroke, the Alt key's own included.
    const bool system = (states.alt || virtualKey == vk::kMenu) && !states.ctrl;
    KeyMessage message;
    if (event.type() == QEvent::KeyPress)
        message = system ? KeyMessage::SysKeyDown : KeyMessage::KeyDown;
    else
        message = system ? KeyMessage::SysKeyUp : KeyMessage::KeyUp;
    return {message, virtualKey, scanCode};
}

}  // namespace

KeyboardEmulationApp::KeyboardEmulationApp(KeyboardServices& services, QObject* parent)
    : QObject(parent), services_(services) {}

void KeyboardEmulationApp::ActivateSystemLayout(int language) {
    mondaro::ActivateSystemLayout(services_, language);
}

bool KeyboardEmulationApp::InCharge() const {
    return emulation_.LayoutFor(services_.ActiveLayout()) != EmulatedLayout::None;
}

bool KeyboardEmulationApp::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Both are taken up during a delivery too: a field that takes the delivered text asks
    // again, and a mode message may come in a loop a delivered key opened.
    if (type == QEvent::InputMethodQuery) return OnInputMethodQuery(watched, event);
    if (type == PrivateMessage::Type()) {
        // Mode messages go on to their window, which ignores them.
        if (emulation_.OnModeMessage(static_cast<PrivateMessage*>(event)->message()))
            RefreshInputMethod();
        return false;
    }
    if (KeyDelivery::Delivering()) return false;
    if (type == QEvent::FocusIn || type == QEvent::WindowActivate ||
        type == QEvent::KeyboardLayoutChange) {
        RefreshInputMethod();
        return false;
    }
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        if (!IsStrokeTarget(watched)) return false;
        return OnKey(watched, *static_cast<QKeyEvent*>(event));
    }
    if (type == QEvent::InputMethod) {
        // Characters an input method composed from the system layout's keys.
        const auto* input = static_cast<QInputMethodEvent*>(event);
        return !input->commitString().isEmpty() && InCharge();
    }
    return false;
}

void KeyboardEmulationApp::RefreshInputMethod() {
    // The toolkit asks the focused window whether it takes an input method when the focus
    // moves and keeps the answer; a new mode or layout changes the answer.
    const bool inCharge = InCharge();
    if (inCharge == inputMethodBarred_) return;
    inputMethodBarred_ = inCharge;
    QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

bool KeyboardEmulationApp::OnInputMethodQuery(QObject* receiver, QEvent* event) {
    // While a translator is in charge no input method may take the strokes (a dead key of the
    // system layout would never reach the translator): the window answers that it takes none.
    auto* query = static_cast<QInputMethodQueryEvent*>(event);
    if (answeringQuery_ || !(query->queries() & Qt::ImEnabled) || !InCharge()) return false;
    answeringQuery_ = true;
    QCoreApplication::sendEvent(receiver, query);
    answeringQuery_ = false;
    query->setValue(Qt::ImEnabled, false);
    query->accept();
    return true;
}

bool KeyboardEmulationApp::OnKey(QObject* receiver, QKeyEvent& event) {
    const KeyStates states = services_.StatesAt(event);
    const KeyStroke stroke =
        StrokeOf(event, states, services_.VirtualKeyOf(event), services_.ScanCodeOf(event));
    const Translation translation = emulation_.Translate(stroke, states, services_.ActiveLayout());
    if (!translation.consumed) return false;
    Deliver(receiver, event, translation.sent);
    return true;
}

void KeyboardEmulationApp::Deliver(QObject* receiver, const QKeyEvent& event,
                                   const std::vector<KeyOutput>& sent) {
    const int language = windowLanguage_ ? windowLanguage_(receiver) : emulation_.emulatedLanguage;
    for (const KeyOutput& output : sent) {
        switch (output.message) {
            case KeyMessage::KeyDown:
            case KeyMessage::SysKeyDown:
                KeyDelivery::SendWithoutText(receiver, event);
                break;
            case KeyMessage::Char:
            case KeyMessage::SysChar:
                KeyDelivery::SendText(
                    receiver,
                    CodePage::ToUnicode(std::string(1, static_cast<char>(output.code)), language));
                break;
            case KeyMessage::DeadChar:
            case KeyMessage::KeyUp:
            case KeyMessage::SysKeyUp:
                // Text fields take no dead characters; the translators send no key-ups.
                break;
        }
    }
}

}  // namespace mondaro
