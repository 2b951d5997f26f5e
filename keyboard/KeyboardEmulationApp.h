#pragma once

#include <QObject>

#include <functional>

#include "KeyboardEmulation.h"

class QKeyEvent;

namespace mondaro {

// The keyboard emulation as the application's event filter: it takes up the mode messages,
// feeds every key stroke of the focused window to the translator in charge and delivers the
// translator's output to that window. Install it after the Escape / Enter filter (the toolkit
// calls the filter installed last first, so install this one first).
class KeyboardEmulationApp : public QObject {
    Q_OBJECT
public:
    // The services must outlive the filter.
    explicit KeyboardEmulationApp(KeyboardServices& services, QObject* parent = nullptr);

    KeyboardEmulation& emulation() { return emulation_; }
    KeyboardServices& services() { return services_; }

    // The language whose code page the characters typed into a window are read in; without
    // one, the emulated layout's own language.
    void SetWindowLanguage(std::function<int(const QObject*)> windowLanguage) {
        windowLanguage_ = std::move(windowLanguage);
    }

    // Makes the first installed layout of `language` the system's active one.
    void ActivateSystemLayout(int language);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnKey(QObject* receiver, QKeyEvent& event);
    bool OnInputMethodQuery(QObject* receiver, QEvent* event);
    bool InCharge() const;
    void RefreshInputMethod();
    void Deliver(QObject* receiver, const QKeyEvent& event, const std::vector<KeyOutput>& sent);

    KeyboardServices& services_;
    KeyboardEmulation emulation_;
    std::function<int(const QObject*)> windowLanguage_;
    // Whether the focused window was last told to take no input method.
    bool inputMethodBarred_ = false;
    bool answeringQuery_ = false;
};

}  // namespace mondaro
