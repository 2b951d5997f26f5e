#include "MainWindowLanguage.h"

#include <QLabel>

#include "FullRowListView.h"
#include "ListHeader.h"
#include "LocalText.h"
#include "OwnerDrawMenu.h"
#include "PageTabControl.h"
#include "ToolBar.h"
#include "ToolBarSetup.h"
#include "ToolTipWindow.h"
#include "TrayIcon.h"

namespace mondaro {

namespace {

// The tips of the top tool bar's tools 1 to 8, in their order on screen.
constexpr InterfaceText kTips[] = {
    InterfaceText::SourceLanguageTip, InterfaceText::ChangeDirectionTip,
    InterfaceText::TargetLanguageTip, InterfaceText::VirtualKeyboardTip,
    InterfaceText::PropertiesTip,     InterfaceText::HelpTip,
    InterfaceText::AboutTip,          InterfaceText::ExitTip,
};

void RebuildContextMenu(int language, const QFont* font) {
    TheContextMenu.font = font;
    TheContextMenu.Rebuild({
        {OwnerDrawMenu::kAddToFiltered, LocalText(InterfaceText::AddToFiltered, language)},
        {0, {}},
        {OwnerDrawMenu::kCopy, LocalText(InterfaceText::Copy, language)},
        {OwnerDrawMenu::kCut, LocalText(InterfaceText::Cut, language)},
        {OwnerDrawMenu::kPaste, LocalText(InterfaceText::Paste, language)},
        {0, {}},
        {OwnerDrawMenu::kSelectAll, LocalText(InterfaceText::SelectAll, language)},
        {0, {}},
        {OwnerDrawMenu::kPronounce, LocalText(InterfaceText::Pronounce, language)},
        {OwnerDrawMenu::kExport, LocalText(InterfaceText::Export, language)},
    });
}

}  // namespace

void MainWindowLanguage::Apply(int language, const QFont* font) const {
    if (font) {
        tabs->setFont(*font);
        sourceLabel->setFont(*font);
        targetLabel->setFont(*font);
        toolTips->SetTipFont(*font);
    }
    translationView->listHeader()->SetHeaderFont(font);
    tabs->SetTabMargins();
    const InterfaceText captions[] = {InterfaceText::Main, InterfaceText::Filtered,
                                      InterfaceText::Query};
    for (int tab = 0; tab < 3; ++tab)
        tabs->SetTabCaption(tab, LocalText(captions[tab], language));
    translationView->SetColumnCaption(1, LocalText(InterfaceText::Translation, language));
    translationView->SetColumnCaption(0, QStringLiteral("POFS"));
    translationView->setAccessibleName(LocalText(InterfaceText::Translation, language));
    sourceLabel->setText(LocalText(InterfaceText::SourceText, language));
    targetLabel->setText(LocalText(InterfaceText::Translation, language));
    RebuildContextMenu(language, font);
    for (int button = 0; button < kTopButtonCount; ++button) {
        // A button is named after its own tip; the tip also shows the button's key.
        const int tool = TopButtonTool(button);
        const QString name = LocalText(kTips[tool - 1], language);
        const QString key = TopButtonShortcut(button).toString(QKeySequence::NativeText);
        toolTips->SetToolText(QStringLiteral("%1 (%2)").arg(name, key), tool);
        if (topToolBar) topToolBar->SetButtonName(button, name);
    }
    if (searchToolBar) searchToolBar->SetButtonName(0, LocalText(InterfaceText::Query, language));
    if (topToolBar) topToolBar->setAccessibleName(LocalText(InterfaceText::ToolBar, language));
    for (const Named& control : named) {
        const QString name = LocalText(control.text, language);
        control.control->setAccessibleName(name);
        auto* bar = qobject_cast<ToolBar*>(control.control);
        if (bar != nullptr && bar->ButtonCount() == 1) bar->SetButtonName(0, name);
    }
    if (tray) tray->SetLanguage(language, font);
}

void MainWindowLanguage::ApplyReadingDirection(bool rightToLeft) const {
    const Qt::Alignment horizontal = rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    sourceLabel->setAlignment(Qt::AlignVCenter | horizontal);
    targetLabel->setAlignment(Qt::AlignVCenter | horizontal);
    translationView->listHeader()->SetCaptionAlignment(rightToLeft ? CaptionAlignment::Right
                                                                   : CaptionAlignment::Left);
    toolTips->SetRightToLeft(rightToLeft);
    TheContextMenu.rightToLeft = rightToLeft ? 1 : 0;
    if (QWidget* window = tabs->window()) window->update();
}

}  // namespace mondaro
