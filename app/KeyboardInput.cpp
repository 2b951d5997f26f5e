#include "KeyboardInput.h"

#include "KeyboardMessages.h"
#include "KeyboardPanel.h"
#include "Language.h"
#include "MainDialog.h"
#include "PanelPictures.h"

namespace mondaro {

int KbVirt = 1;

KeyboardInput::KeyboardInput() : services_(CreateKeyboardServices()), emulation_(*services_) {
    // The text fields that take typing all show the source language.
    emulation_.SetWindowLanguage([](const QObject*) { return mondaro::SourceLanguage; });
}

KeyboardInput::~KeyboardInput() {
    // The panel outlives this part (the main window deletes its children last): no key may
    // still be held when the services go.
    if (panel_) panel_->CancelPress();
}

void KeyboardInput::AttachPanel(KeyboardPanel* panel) {
    panel_ = panel;
    panel_->Attach();
}

void KeyboardInput::LoadLogo() {
    if (panel_) panel_->LoadLogo(kPictureLogo, kCursorHand);
}

void KeyboardInput::SetPanelLanguages() {
    if (panel_) panel_->SetLanguages(kEnglish, kGreek);
}

void KeyboardInput::KeepGreekLayer(int source) {
    if (source == kGreek && panel_) KbVirt = panel_->accentLayer() ? 0 : 1;
}

void KeyboardInput::FollowDirection(int oldSource, int newSource) {
    KeepGreekLayer(oldSource);
    if (panel_) panel_->FollowSourceLanguage(newSource, KbVirt);
}

void KeyboardInput::PostKeyboardMode(QObject* window, int source) {
    // Until the Properties dialog holds a choice per language: the US 101 layout for English
    // and the Greek layout for Greek; emulation is never off, so no system layout is switched.
    PostPrivateMessage(window, source == kGreek ? UM_KEYBOARD_GREEK : UM_KEYBOARD_ENGLISH_US, 0, 0);
}

void KeyboardInput::TogglePanel() {
    if (panel_) panel_->Toggle();
}

bool KeyboardInput::ShowsKeyboard() const {
    const int mode = panel_ ? panel_->Mode() : KeyboardPanel::kLogo;
    return mode == KeyboardPanel::kKeyboard || mode == KeyboardPanel::kLogoToKeyboard;
}

}  // namespace mondaro
