#pragma once

#include <string>

#include "InterfaceFonts.h"
#include "WindowFollower.h"

class QString;
class QWidget;

namespace mondaro {

class PropertiesDialog;
class PropertiesHost;
class ScriptFonts;

// The main window's Properties window and the settings it carries: the hidden dialog with its
// interface fonts, whether it is shown (it goes to the tray and back with the main window
// then), and loading and saving at the start and end of the run. A member of the main window.
class PropertiesBridge : public WindowFollower {
public:
    PropertiesBridge() = default;
    ~PropertiesBridge();
    PropertiesBridge(const PropertiesBridge&) = delete;
    PropertiesBridge& operator=(const PropertiesBridge&) = delete;

    // Creates the hidden dialog as a child window of `window`, which it changes through `host`,
    // and loads the settings from `path` (the defaults without one). Both outlive the bridge's
    // dialog.
    void Create(QWidget& window, PropertiesHost& host, ScriptFonts& fonts, const QString& path);
    // Shows the dialog, or hides it when it is shown.
    void Toggle();
    // OK or Cancel hid the dialog.
    void OnClosed() { shown_ = 0; }
    // Saves the settings; false with `error` saying why when the file could not be replaced.
    bool Save(std::string& error);

    // The settings file when it was there but could not be read ("path: why"); empty otherwise.
    std::string unreadFile() const;

    PropertiesDialog* dialog() const { return dialog_; }
    const InterfaceFonts& fonts() const { return fonts_; }
    int shown() const { return shown_; }

    // WindowFollower: the dialog while it is shown.
    void HideWithWindow() override;
    void ShowWithWindow() override;
    QWidget* FollowingWindow() const override;

private:
    InterfaceFonts fonts_;
    // A child window of the main window, deleted with the bridge: it reaches its host and its
    // fonts to the end, and the main window's own deletion of its children comes later.
    PropertiesDialog* dialog_ = nullptr;
    int shown_ = 0;
};

}  // namespace mondaro
