#pragma once

namespace mondaro {

// The fixed texts of the interface that do not come from a dialog template, one table of
// languages each (LocalText).
enum class InterfaceText {
    Main,
    Filtered,
    Query,
    SourceText,
    Translation,
    InterfaceLanguage,
    Ok,
    Cancel,
    KeyboardLayout,
    SourceLanguageTip,
    ChangeDirectionTip,
    TargetLanguageTip,
    VirtualKeyboardTip,
    PropertiesTip,
    HelpTip,
    AboutTip,
    ExitTip,
    AddToFiltered,
    Copy,
    Cut,
    Paste,
    SelectAll,
    Generic,
    UnitedStates101,
    UsInternational,
    Greek,
    Show,          // the tray menu's first item while the window is hidden
    Hide,          // and while it is shown
    FollowScript,  // Properties: a word in the other language's script switches the direction
    Export,        // the Filtered list's menu: the list as tab-separated text
    // Names that assistive technology reads for controls without a caption of their own.
    Word,       // the entry box
    Stop,       // the Query page's stop button
    ToolBar,    // the top tool bar
    Pronounce,  // the lists' menu: the word spoken
};
inline constexpr int kInterfaceTextCount = static_cast<int>(InterfaceText::Pronounce) + 1;

}  // namespace mondaro
