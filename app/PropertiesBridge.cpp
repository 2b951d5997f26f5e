#include "PropertiesBridge.h"

#include <QLocale>

#include "CodePage.h"
#include "EntryComboBox.h"
#include "InterfaceLanguages.h"
#include "KeyboardInput.h"
#include "KeyboardPanel.h"
#include "Language.h"
#include "MainDialog.h"
#include "Messages.h"
#include "PageTabControl.h"
#include "PrivateMessage.h"
#include "PropertiesDialog.h"
#include "ScriptFonts.h"
#include "SourceTextPanel.h"
#include "TranslationPane.h"

namespace mondaro {

PropertiesBridge::~PropertiesBridge() {
    delete dialog_;
}

void PropertiesBridge::Create(const Parts& parts, const ScriptFonts& fonts, const QString& path) {
    parts_ = parts;
    for (int script = 0; script < ScriptFonts::kScripts; ++script) {
        const auto& own = fonts.own(script);
        const auto& system = fonts.system(script);
        fonts_.SetScript(script, own ? &*own : nullptr, system ? &*system : nullptr);
    }
    fonts_.SetUseSystemFonts(ScriptFonts::UseSystemFonts);
    dialog_ = new PropertiesDialog(*this, fonts_, parts_.window);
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
    if (error.empty()) error = "the settings could not be written";
    return false;
}

void PropertiesBridge::ApplyInterfaceLanguageToWindow(int language, const QFont* font) {
    parts_.language.Apply(language, font);
}

void PropertiesBridge::ApplyReadingDirectionToWindow(bool rightToLeft) {
    parts_.language.ApplyReadingDirection(rightToLeft);
}

void PropertiesBridge::RepaintCurrentPage() {
    const int tab = parts_.language.tabs ? parts_.language.tabs->currentIndex() : 0;
    if (tab >= 0 && tab < static_cast<int>(parts_.pages.size()) && parts_.pages[size_t(tab)])
        parts_.pages[size_t(tab)]->update();
}

void PropertiesBridge::OnPropertiesClosed() {
    shown_ = 0;
    // The keyboard goes back to the window's entry box, as it does after any dialog.
    if (parts_.window && parts_.window->isVisible()) parts_.window->activateWindow();
    parts_.entry->setFocus();
}

int PropertiesBridge::SourceLanguage() const {
    return mondaro::SourceLanguage;
}

void PropertiesBridge::TakeWindowSettings(const SettingsValues& values) {
    parts_.translation->emptyText = CodePage::FromUnicode(values.emptyTranslationText, kEnglish);
    if (!values.logo) parts_.keyboard->TogglePanel();
    KbVirt = values.kbVirt ? 1 : 0;
    if (values.crib)
        SendPrivateMessage(parts_.window, UM_EXPAND_SOURCE_TEXT, UM_EXPAND_SOURCE_TEXT, 0);
    mondaro::SourceLanguage = values.source;
    mondaro::TargetLanguage = values.target;
}

void PropertiesBridge::GiveWindowSettings(SettingsValues& values) const {
    const KeyboardPanel* panel = parts_.keyboard->panel();
    const int mode = panel ? panel->Mode() : KeyboardPanel::kLogo;
    // A transition under way counts as the mode it goes to.
    values.logo = mode != KeyboardPanel::kKeyboard && mode != KeyboardPanel::kLogoToKeyboard;
    values.crib = parts_.panel->sizing().panelExpanded;
    values.source = mondaro::SourceLanguage;
    values.target = mondaro::TargetLanguage;
    values.kbVirt = KbVirt == 1;
}

}  // namespace mondaro
