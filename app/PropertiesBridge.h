#pragma once

#include <array>
#include <string>

#include "InterfaceFonts.h"
#include "MainWindowLanguage.h"
#include "PropertiesHost.h"
#include "WindowFollower.h"

class QString;
class QWidget;

namespace mondaro {

class EntryComboBox;
class KeyboardInput;
class PropertiesDialog;
class ScriptFonts;
class SourceTextPanel;
class TranslationPane;

// The main window's side of the Properties window and of the settings it carries: which parts
// of the window the interface language and the settings reach, whether the window is shown,
// and loading and saving at the start and end of the run. A member of the main window.
class PropertiesBridge : public PropertiesHost, public WindowFollower {
public:
    PropertiesBridge() = default;
    ~PropertiesBridge() override;
    PropertiesBridge(const PropertiesBridge&) = delete;
    PropertiesBridge& operator=(const PropertiesBridge&) = delete;

    // The main window's parts it reaches; all are the main window's and outlive the bridge.
    struct Parts {
        QWidget* window = nullptr;
        MainWindowLanguage language;
        std::array<QWidget*, 3> pages = {};  // by tab
        EntryComboBox* entry = nullptr;
        TranslationPane* translation = nullptr;
        SourceTextPanel* panel = nullptr;
        KeyboardInput* keyboard = nullptr;
    };

    // Creates the hidden dialog and loads the settings from `path` (the defaults without one).
    void Create(const Parts& parts, const ScriptFonts& fonts, const QString& path);
    // Shows the dialog, or hides it when it is shown.
    void Toggle();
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

    // PropertiesHost
    void ApplyInterfaceLanguageToWindow(int language, const QFont* font) override;
    void ApplyReadingDirectionToWindow(bool rightToLeft) override;
    void RepaintCurrentPage() override;
    void OnPropertiesClosed() override;
    int SourceLanguage() const override;
    void TakeWindowSettings(const SettingsValues& values) override;
    void GiveWindowSettings(SettingsValues& values) const override;

private:
    Parts parts_;
    InterfaceFonts fonts_;
    // A child window of the main window, deleted with the bridge: it reaches the bridge and its
    // fonts to the end, and the main window's own deletion of its children comes later.
    PropertiesDialog* dialog_ = nullptr;
    int shown_ = 0;
};

}  // namespace mondaro
