#include "AboutBox.h"

#include "AboutDialog.h"
#include "InterfaceFonts.h"

namespace mondaro {

bool AboutBox::Open(DesktopShell& shell, int language, const InterfaceFonts& fonts) {
    if (dialog_) return false;
    auto* dialog = new AboutDialog(shell, &window_);
    dialog_ = dialog;
    dialog->SetLanguage(language, fonts.InterfaceFont(language));
    // Modal for the main window; the event loop stays the application's own.
    dialog->setWindowModality(Qt::WindowModal);
    QObject::connect(dialog, &QDialog::finished, dialog, [this, dialog] {
        if (dialog_ == dialog) dialog_ = nullptr;
        dialog->deleteLater();
        // The keyboard goes back to the window the box was over.
        if (window_.isVisible()) window_.activateWindow();
    });
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    dialog->FocusOkButton();
    return true;
}

AboutDialog* AboutBox::dialog() const {
    return dialog_.data();
}

void AboutBox::Close() {
    if (dialog_) dialog_->reject();
}

void AboutBox::HideWithWindow() {
    if (dialog_) dialog_->hide();
}

void AboutBox::ShowWithWindow() {
    if (dialog_) dialog_->show();
}

QWidget* AboutBox::FollowingWindow() const {
    return dialog_.data();
}

}  // namespace mondaro
