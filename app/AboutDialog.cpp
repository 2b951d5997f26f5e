#include "AboutDialog.h"

#include <QLabel>

#include <string>

#include "AboutPicture.h"
#include "DialogTemplate.h"
#include "FlatButton.h"
#include "HyperLink.h"
#include "InterfaceText.h"
#include "LocalText.h"
#include "ProductName.h"
#include "ResourceIcons.h"

namespace mondaro {

namespace {

constexpr int kTemplate = 100;

enum ControlId {
    kOk = 1,
    kPicture = 1100,
    kName = 1101,
    kVersion = 1102,
    kMakerLink = 1110,
    kDataLink = 1111,
};

struct FixedText {
    int id;
    std::string text;
};

// The box's own texts, in English whatever the interface language.
const FixedText kTexts[] = {
    {kName, std::string(kProductName) + " for Linux"},
    {kVersion, "Version " MONDARO_VERSION},
    {1103, std::string("Program copyright \u00A9 ") + kMakerName},
    {1104, "at"},
    {1105, "Free software under the GNU GPL, version 3 or later."},
    {1106, "Dictionary data \u00A9 the FreeDict contributors"},
    {1107, "at"},
    {1108, "Free licences: GPL 2 or later, CC BY-SA 3.0"},
};

}  // namespace

AboutDialog::AboutDialog(DesktopShell& shell, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(ResourceIcon(kIconMainWindow));
    CreateControls(shell);
    okButton_->setFocus();
}

void AboutDialog::CreateControls(DesktopShell& shell) {
    const DialogTemplate& dialog = *FindDialogTemplate(kTemplate);
    setFont(DialogFont(dialog));
    const QSize base = DialogBaseUnits(font());
    auto place = [&](auto* widget, int id) { return PlaceControl(widget, dialog, id, base); };
    picture_ = new QLabel(this);
    place(picture_, kPicture);
    picture_->setPixmap(QPixmap::fromImage(
        AboutPicture(kBitmapAboutBanner, picture_->size(), picture_->devicePixelRatioF())));
    // The banner is the maker's logo.
    picture_->setAccessibleName(QStringLiteral("Palvex"));
    for (const FixedText& fixed : kTexts) {
        auto* label = new QLabel(QString::fromStdString(fixed.text), this);
        place(label, fixed.id);
        const bool centred = fixed.id == kName || fixed.id == kVersion;
        label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        label->setWordWrap(ControlRect(dialog, fixed.id, base).height() > base.height());
    }
    makerLink_ = new HyperLink(shell, QString::fromLatin1(kMakerPage), this);
    place(makerLink_, kMakerLink);
    dataLink_ = new HyperLink(shell, QString::fromLatin1(kDataPage), this);
    place(dataLink_, kDataLink);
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

QString AboutDialog::ControlText(int controlId) const {
    const auto* label = findChild<QLabel*>(QString::number(controlId));
    return label ? label->text() : QString();
}

}  // namespace mondaro
