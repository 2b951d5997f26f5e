// The dialog templates of the program's windows, in dialog units.
#include "DialogTemplate.h"

#include <array>
#include <iterator>

#include "ControlIds.h"

namespace mondaro {

namespace {

constexpr const char* kTemplateFont = "Times New Roman";
constexpr int kTemplatePointSize = 8;

using K = ControlKind;
using namespace resid;

// The About box. Caption "About", a modal dialog over the main window. Its picture and
// texts carry ids of their own, so that each is found by its id.
constexpr ControlTemplate kAboutControls[] = {
    {kAboutPicture, K::Static, 7, 7, 215, 50, "picture; bitmap 318"},
    {kAboutName, K::Static, 22, 62, 184, 10, "centred; the program's name"},
    {kAboutVersion, K::Static, 89, 72, 50, 10, "centred; the version"},
    {kAboutMaker, K::Static, 7, 100, 131, 8, "the program's maker"},
    {kAboutMakerAt, K::Static, 7, 108, 8, 8, "at"},
    {kAboutMakerLink, K::Static, 15, 108, 148, 8, "hyperlink; the maker's web site"},
    {kAboutLicence, K::Static, 7, 116, 134, 19, "the program's licence"},
    {kAboutDataMakers, K::Static, 7, 135, 160, 8, "the makers of the dictionary data"},
    {kAboutDataAt, K::Static, 7, 143, 8, 8, "at"},
    {kAboutDataLink, K::Static, 16, 143, 100, 8, "hyperlink; the data's web site"},
    {kAboutDataLicences, K::Static, 7, 152, 160, 8, "the data's licences"},
    {kOk, K::OwnerDrawButton, 175, 160, 47, 12, "tab stop; OK"},
};

// The main window. Caption set at run time; system menu and minimise box, no maximise box,
// no sizing border; an application window, centred when created.
constexpr ControlTemplate kMainWindowControls[] = {
    {kTopToolBar, K::Static, 7, 7, 179, 20, "top tool bar area"},
    {kSearchToolBar, K::Static, 7, 30, 13, 12, "search tool bar area"},
    {kEntryCombo, K::ComboBox, 21, 30, 165, 72,
     "drop-down, owner-drawn fixed, has strings, vertical scroll"},
    {kPageTabs, K::TabControl, 7, 47, 179, 121, "tabs Main, Filtered, Query"},
    {kTranslationView, K::ListView, 201, 65, 162, 95,
     "report, single selection, selection always shown, owner-drawn fixed, no sorting header"},
    {kKeyboardPanel, K::Static, 194, 7, 178, 40, "logo / virtual keyboard"},
    {kSourceLabel, K::Static, 7, 168, 179, 10, "hidden; label over the source text"},
    {kTargetLabel, K::Static, 194, 168, 178, 10, "hidden; label over the translated text"},
    {kGripBar, K::Static, 120, 183, 66, 8, "grip bar, moved to the bottom edge at set-up"},
    {kCornerButton, K::OwnerDrawButton, 355, 178, 17, 14,
     "corner button, moved to the bottom right at set-up"},
    {kSourceTextEdit, K::Edit, 7, 197, 365, 16, "multi-line, border, vertical scroll, tab stop"},
    {kSourceResultEdit, K::Edit, 7, 219, 365, 14, "multi-line, border, vertical scroll"},
};

// The Main word list page. The page lays out both controls itself; the template gives them
// the page's area.
constexpr ControlTemplate kWordListPageControls[] = {
    {kWordListBox, K::ListBox, 0, 0, 162, 95,
     "owner-drawn fixed, has strings, notify, wants keyboard input, no integral height, tab stop"},
    {kWordListScrollBar, K::ScrollBar, 0, 0, 162, 95, "vertical"},
};

// The Filtered page.
constexpr ControlTemplate kFilteredPageControls[] = {
    {kFilteredList, K::ListView, 0, 0, 162, 95,
     "report, no column header, selection always shown, owner-drawn fixed, several selectable"},
};

// The Query page.
constexpr ControlTemplate kQueryPageControls[] = {
    {kQueryResultList, K::ListBox, 0, 0, 161, 79,
     "owner-drawn fixed, has strings, notify, no integral height, vertical scroll, border"},
    {kQueryProgressBar, K::ProgressBar, 0, 85, 150, 9, "border"},
    {kQueryStopBar, K::Static, 151, 85, 12, 9, "stop tool bar area"},
};

// The Properties dialog. Caption "Properties", never translated; a modeless window that
// stays on top, without a system menu, centred, hidden when created.
constexpr ControlTemplate kPropertiesControls[] = {
    {kLanguageGroup, K::Button, 7, 7, 99, 70, "group box; interface language"},
    {kLanguageList, K::ListBox, 16, 18, 82, 51,
     "notify, owner-drawn fixed, has strings, no integral height, vertical scroll, border, tab "
     "stop"},
    {kKeyboardGroup, K::Button, 114, 7, 189, 70, "group box; keyboard layout"},
    {kKeyboardRowLabels[0], K::Static, 121, 16, 68, 16,
     "text vertically centred; label of keyboard row 0"},
    {kKeyboardRowCombos[0], K::ComboBox, 193, 18, 102, 45,
     "drop-down list, owner-drawn fixed, has strings, vertical scroll, tab stop"},
    {kKeyboardRowLabels[1], K::Static, 121, 37, 68, 16,
     "text vertically centred; label of keyboard row 1"},
    {kKeyboardRowCombos[1], K::ComboBox, 193, 38, 102, 46,
     "drop-down list, owner-drawn fixed, has strings, vertical scroll, tab stop"},
    {kKeyboardRowLabels[2], K::Static, 121, 58, 68, 16,
     "text vertically centred; label of keyboard row 2"},
    {kKeyboardRowCombos[2], K::ComboBox, 193, 57, 102, 44,
     "drop-down list, owner-drawn fixed, has strings, vertical scroll, tab stop"},
    {kFollowScript, K::Button, 7, 85, 170, 12,
     "check box, tab stop; the direction follows the script"},
    {kCancel, K::OwnerDrawButton, 181, 84, 57, 14, "tab stop; Cancel"},
    {kOk, K::OwnerDrawButton, 245, 84, 58, 14, "tab stop; OK"},
};

template <size_t N>
constexpr DialogTemplate MakeTemplate(int id, int width, int height,
                                      const ControlTemplate (&controls)[N],
                                      const char* font = kTemplateFont) {
    return {id, font, kTemplatePointSize, width, height, controls, static_cast<int>(N)};
}

constexpr std::array kTemplates = {
    MakeTemplate(kAboutTemplate, 229, 182, kAboutControls, "Arial"),
    MakeTemplate(kMainWindowTemplate, 379, 251, kMainWindowControls),
    MakeTemplate(kWordListPageTemplate, 162, 95, kWordListPageControls),
    MakeTemplate(kFilteredPageTemplate, 162, 95, kFilteredPageControls),
    MakeTemplate(kQueryPageTemplate, 162, 95, kQueryPageControls),
    MakeTemplate(kPropertiesTemplate, 310, 105, kPropertiesControls),
};

}  // namespace

const DialogTemplate* FindDialogTemplate(int id) {
    for (const DialogTemplate& dialog : kTemplates)
        if (dialog.id == id) return &dialog;
    return nullptr;
}

}  // namespace mondaro
