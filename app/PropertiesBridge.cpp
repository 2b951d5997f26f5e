/*
 * Pairs one hidden dialog with a shown flag and moves the dialog along with the main window.
 * Create must run before Toggle and Save, which use the dialog unchecked. The window-following
 * methods look at the flag first and leave it set when they hide the dialog, which is how they
 * know to bring it back.
 */
#include "PropertiesBridge.h"

#include <QLocale>

#include "InterfaceLanguages.h"
#include "Language.h"
#include "PropertiesDialog.h"
#include "ScriptFonts.h"

namespace mondaro {

PropertiesBridge::~PropertiesBridge() {
    // Deleting a child takes it out of its parent's list, so the window does not delete it a
    // second time.
    delete dialog_;
}

void PropertiesBridge::Create(QWidget& window, PropertiesHost& host, ScriptFonts& fonts,
                              const QString& path) {
    for (int script = 0; script < ScriptFonts::kScripts; ++script) {
        const auto& system = fonts.system(script);
        fonts_.SetScript(script, nullptr, system ? &*system : nullptr);
    }
    // The lambda keeps a reference to `fonts` and asks for an own face only when it is called.
    fonts_.SetOwnSource([&fonts](int script) { return fonts.Own(script); });
    fonts_.SetUseSystemFonts(ScriptFonts::UseSystemFonts);
    dialog_ = new PropertiesDialog(host, fonts_, &window);
    // The loaded direction takes effect with the main window's full switch that follows. Until
    // the user chooses an interface language, it is the one of the session's locale.
    dialog_->LoadSettings(path, kEnglish, kGreek, 0,
                          InterfaceLanguageForLocales(QLocale::system().uiLanguages()));
}

void PropertiesBridge::Toggle() {
    if (shown_ == 1) {
        dialog_->hide();
    } else {
        dialog_->showNormal();
        dialog_->raise();
        dialog_->activateWindow();
    }
    shown_ = shown_ == 1 ? 0 : 1;
}

void PropertiesBridge::HideWithWindow() {
    if (shown_ == 1) dialog_->hide();
}

void PropertiesBridge::ShowWithWindow() {
    if (shown_ == 1) dialog_->show();
}

QWidget* PropertiesBridge::FollowingWindow() const {
    return shown_ == 1 ? dialog_ : nullptr;
}

std::string PropertiesBridge::unreadFile() const {
    return dialog_ ? dialog_->unreadFile() : std::string();
}

bool PropertiesBridge::Save(std::string& error) {
    if (dialog_->SaveSettings(&error)) return true;
    // A failure that gives no reason still hands the caller a text to show.
    if (error.empty()) error = "the settings could not be written";
    return false;
}

}  // namespace mondaro
