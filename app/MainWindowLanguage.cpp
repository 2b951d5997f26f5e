/*
 * Puts the main window's tabs, translation view, tool bars and context menu into a given interface
 * language. Each function fetches its texts through LocalText and writes them straight into the
 * widgets it is handed, or into the shared TheContextMenu. Nothing is remembered here, so a change
 * of language means calling the functions again with the new number.
 */
#include "MainWindowLanguage.h"

#include "FullRowListView.h"
#include "LocalText.h"
#include "OwnerDrawMenu.h"
#include "PageTabControl.h"
#include "ToolBar.h"
#include "ToolBarSetup.h"
#include "ToolTipWindow.h"

namespace mondaro {

namespace {

// The tips of the top tool bar's tools 1 to 8, in their order on screen.
constexpr InterfaceText kTips[] = {
    InterfaceText::SourceLanguageTip, InterfaceText::ChangeDirectionTip,
    InterfaceText::TargetLanguageTip, InterfaceText::VirtualKeyboardTip,
    InterfaceText::PropertiesTip,     InterfaceText::HelpTip,
    InterfaceText::AboutTip,          InterfaceText::ExitTip,
};

}  // namespace

void ApplyTabCaptions(PageTabControl& tabs, int language, const QFont* font) {
    if (font) tabs.setFont(*font);
    tabs.SetTabMargins();
    const InterfaceText captions[] = {InterfaceText::Main, InterfaceText::Filtered,
                                      InterfaceText::Query};
    // The tab number is also the index into captions, so tab 1 gets Filtered; the order of the
    // array has to follow the order of the tabs.
    for (int tab = 0; tab < 3; ++tab)
        tabs.SetTabCaption(tab, LocalText(captions[tab], language));
}

void ApplyTranslationCaptions(FullRowListView& view, int language, const QFont* font) {
    view.SetHeaderFont(font);
    view.SetColumnCaption(1, LocalText(InterfaceText::Translation, language));
    // This caption is the same in every language, so it bypasses LocalText.
    view.SetColumnCaption(0, QStringLiteral("POFS"));
    view.setAccessibleName(LocalText(InterfaceText::Translation, language));
}

void ApplyToolBarTexts(ToolTipWindow& tips, ToolBar& topToolBar, ToolBar& searchToolBar,
                       int language, const QFont* font) {
    if (font) tips.SetTipFont(*font);
    for (int button = 0; button < kTopButtonCount; ++button) {
        // A button is named after its own tip; the tip also shows the button's key.
        const int tool = TopButtonTool(button);
        // Tools count from 1 and kTips from 0: tool 1 reads kTips[0], tool 8 reads kTips[7].
        // TopButtonTool must stay within 1 to 8 here.
        const QString name = LocalText(kTips[tool - 1], language);
        const QString key = TopButtonShortcut(button).toString(QKeySequence::NativeText);
        // The tip is filed under the tool number, the name below under the button's position; the
        // two are not interchangeable.
        tips.SetToolText(QStringLiteral("%1 (%2)").arg(name, key), tool);
        topToolBar.SetButtonName(button, name);
    }
    searchToolBar.SetButtonName(0, LocalText(InterfaceText::Query, language));
    topToolBar.setAccessibleName(LocalText(InterfaceText::ToolBar, language));
}

void RebuildContextMenu(int language, const QFont* font) {
    // Assigned even when null, unlike the tab and tip fonts, which a null leaves alone.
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

void NameControls(const std::vector<NamedControl>& controls, int language) {
    for (const NamedControl& control : controls) {
        const QString name = LocalText(control.text, language);
        control.control->setAccessibleName(name);
        auto* bar = qobject_cast<ToolBar*>(control.control);
        // A bar with several buttons keeps their names, as one text cannot tell them apart.
        if (bar != nullptr && bar->ButtonCount() == 1) bar->SetButtonName(0, name);
    }
}

}  // namespace mondaro
