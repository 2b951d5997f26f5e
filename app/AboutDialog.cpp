/*
 * Builds the About dialog from a dialog template: each control is created, then placed by its id,
 * with sizes scaled from the dialog's font. SetLanguage changes just the OK button and leaves the
 * other texts alone. Accepting or rejecting the dialog emits finished, on which AboutBox drops its
 * pointer and has the dialog deleted.
 */
#include "AboutDialog.h"

#include <QLabel>

#include <string>

#include "AboutPicture.h"
#include "ControlIds.h"
#include "DialogTemplate.h"
#include "FlatButton.h"
#include "HyperLink.h"
#include "InterfaceText.h"
#include "LocalText.h"
#include "ProductName.h"
#include "ResourceIcons.h"

namespace mondaro {

namespace {

using namespace resid;

struct FixedText {
    int id;
    std::string text;
};

// The box's own texts, in English whatever the interface language.
const FixedText kTexts[] = {
    {kAboutName, std::string(kProductName) + " for Linux"},
    {kAboutVersion, "Version " MONDARO_VERSION},
    {kAboutMaker, std::string("Program copyright \u00A9 ") + kMakerName},
    {kAboutMakerAt, "at"},
    {kAboutLicence, "Free software under the GNU GPL, version 3 or later."},
    {kAboutDataMakers, "Dictionary data \u00A9 the FreeDict contributors"},
    {kAboutDataAt, "at"},
    {kAboutDataLicences, "Free licences: GPL 2 or later, CC BY-SA 3.0"},
};

}  // namespace

AboutDialog::AboutDialog(DesktopShell& shell, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(ResourceIcon(kIconMainWindow));
    CreateControls(shell);
    // okButton_ is null until CreateControls has run, so the focus is set last.
    okButton_->setFocus();
}

void AboutDialog::CreateControls(DesktopShell& shell) {
    const DialogTemplate& dialog = *FindDialogTemplate(kAboutTemplate);
    setFont(DialogFont(dialog));
    // Measured after setFont, because the positions and sizes below are scaled from this font.
    const QSize base = DialogBaseUnits(font());
    auto place = [&](auto* widget, int id) { return PlaceControl(widget, dialog, id, base); };
    picture_ = new QLabel(this);
    place(picture_, kAboutPicture);
    // The label is placed first because the picture is made for picture_->size().
    picture_->setPixmap(QPixmap::fromImage(
        AboutPicture(kBitmapAboutBanner, picture_->size(), picture_->devicePixelRatioF())));
    // The banner is the maker's logo.
    picture_->setAccessibleName(QString::fromLatin1(kMakerName));
    for (const FixedText& fixed : kTexts) {
        auto* label = new QLabel(QString::fromStdString(fixed.text), this);
        place(label, fixed.id);
        const bool centred = fixed.id == kAboutName || fixed.id == kAboutVersion;
        label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        // Wraps where the template gives a label more height than the base: with a base height of
        // 16, a label 16 high stays on one line and one 32 high wraps.
        label->setWordWrap(ControlRect(dialog, fixed.id, base).height() > base.height());
    }
    makerLink_ = new HyperLink(shell, QString::fromLatin1(kMakerPage), this);
    place(makerLink_, kAboutMakerLink);
    dataLink_ = new HyperLink(shell, QString::fromLatin1(kDataPage), this);
    place(dataLink_, kAboutDataLink);
    okButton_ = new FlatButton(this);
    place(okButton_, kOk);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(TemplateSize(dialog, base));
}

void AboutDialog::SetLanguage(int language, const QFont* font) {
    okButton_->drawingFont = font;
    okButton_->setText(LocalText(InterfaceText::Ok, language));
    okButton_->update();
}

void AboutDialog::FocusOkButton() {
    okButton_->setFocus();
}

// Looks a label up by its object name, the control id in decimal: id 101 is found as "101". The OK
// button is no QLabel, so its id gives an empty string.
QString AboutDialog::ControlText(int controlId) const {
    const auto* label = findChild<QLabel*>(QString::number(controlId));
    return label ? label->text() : QString();
}

}  // namespace mondaro
