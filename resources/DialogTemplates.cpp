// The dialog templates of the program's windows, in dialog units.
#include "DialogTemplate.h"

#include <array>
#include <iterator>

namespace mondaro {

namespace {

constexpr const char* kTemplateFont = "Times New Roman";
constexpr int kTemplatePointSize = 8;

using K = ControlKind;

// 100: the About box. Caption "About", a modal dialog over the main window. Its picture and
// texts carry ids of their own (1100 to 1108), so that each is found by its id.
constexpr ControlTemplate kAboutControls[] = {
    {1100, K::Static, 7, 7, 215, 50, "picture; bitmap 318"},
    {1101, K::Static, 22, 62, 184, 10, "centred; the program's name"},
    {1102, K::Static, 89, 72, 50, 10, "centred; the version"},
    {1103, K::Static, 7, 100, 131, 8, "the program's maker"},
    {1104, K::Static, 7, 108, 8, 8, "at"},
    {1110, K::Static, 15, 108, 148, 8, "hyperlink; the maker's web site"},
    {1105, K::Static, 7, 116, 134, 19, "the program's licence"},
    {1106, K::Static, 7, 135, 160, 8, "the makers of the dictionary data"},
    {1107, K::Static, 7, 143, 8, 8, "at"},
    {1111, K::Static, 16, 143, 100, 8, "hyperlink; the data's web site"},
    {1108, K::Static, 7, 152, 160, 8, "the data's licences"},
    {1, K::OwnerDrawButton, 175, 160, 47, 12, "tab stop; OK"},
};

// 102: the main window. Caption set at run time; system menu and minimise box, no maximise box,
// no sizing border; an application window, centred when created.
constexpr ControlTemplate kMainWindowControls[] = {
    {1028, K::Static, 7, 7, 179, 20, "top tool bar area"},
    {1033, K::Static, 7, 30, 13, 12, "search tool bar area"},
    {1002, K::ComboBox, 21, 30, 165, 72,
     "drop-down, owner-drawn fixed, has strings, vertical scroll"},
    {1001, K::TabControl, 7, 47, 179, 121, "tabs Main, Filtered, Query"},
    {1036, K::ListView, 201, 65, 162, 95,
     "report, single selection, selection always shown, owner-drawn fixed, no sorting header"},
    {1071, K::Static, 194, 7, 178, 40, "logo / virtual keyboard"},
    {1073, K::Static, 7, 168, 179, 10, "hidden; label over the source text"},
    {1074, K::Static, 194, 168, 178, 10, "hidden; label over the translated text"},
    {1075, K::Static, 120, 183, 66, 8, "grip bar, moved to the bottom edge at set-up"},
    {1070, K::OwnerDrawButton, 355, 178, 17, 14,
     "corner button, moved to the bottom right at set-up"},
    {1031, K::Edit, 7, 197, 365, 16, "multi-line, border, vertical scroll, tab stop"},
    {1038, K::Edit, 7, 219, 365, 14, "multi-line, border, vertical scroll"},
};

// 130: the Main word list page. The page lays out both controls itself; the template gives them
// the page's area.
constexpr ControlTemplate kWordListPageControls[] = {
    {1000, K::ListBox, 0, 0, 162, 95,
     "owner-drawn fixed, has strings, notify, wants keyboard input, no integral height, tab stop"},
    {1011, K::ScrollBar, 0, 0, 162, 95, "vertical"},
};

// 131: the Filtered page.
constexpr ControlTemplate kFilteredPageControls[] = {
    {1042, K::ListView, 0, 0, 162, 95,
     "report, no column header, selection always shown, owner-drawn fixed, several selectable"},
};

// 140: the Query page.
constexpr ControlTemplate kQueryPageControls[] = {
    {1040, K::ListBox, 0, 0, 161, 79,
     "owner-drawn fixed, has strings, notify, no integral height, vertical scroll, border"},
    {1027, K::ProgressBar, 0, 85, 150, 9, "border"},
    {1037, K::Static, 151, 85, 12, 9, "stop tool bar area"},
};

// 145: the Properties dialog. Caption "Properties", never translated; a modeless window that
// stays on top, without a system menu, centred, hidden when created.
constexpr ControlTemplate kPropertiesControls[] = {
    {1026, K::Button, 7, 7, 99, 70, "group box; interface language"},
    {1092, K::ListBox, 16, 18, 82, 51,
     "notify, owner-drawn fixed, has strings, no integral height, vertical scroll, border, tab "
     "stop"},
    {1076, K::Button, 114, 7, 189, 70, "group box; keyboard layout"},
    {1087, K::Static, 121, 16, 68, 16, "text vertically centred; label of keyboard row 0"},
    {1077, K::ComboBox, 193, 18, 102, 45,
     "drop-down list, owner-drawn fixed, has strings, vertical scroll, tab stop"},
    {1088, K::Static, 121, 37, 68, 16, "text vertically centred; label of keyboard row 1"},
    {1078, K::ComboBox, 193, 38, 102, 46,
     "drop-down list, owner-drawn fixed, has strings, vertical scroll, tab stop"},
    {1089, K::Static, 121, 58, 68, 16, "text vertically centred; label of keyboard row 2"},
    {1079, K::ComboBox, 193, 57, 102, 44,
     "drop-down list, owner-drawn fixed, has strings, vertical scroll, tab stop"},
    {1094, K::Button, 7, 85, 170, 12, "check box, tab stop; the direction follows the script"},
    {2, K::OwnerDrawButton, 181, 84, 57, 14, "tab stop; Cancel"},
    {1, K::OwnerDrawButton, 245, 84, 58, 14, "tab stop; OK"},
};

template <size_t N>
constexpr DialogTemplate MakeTemplate(int id, int width, int height,
                                      const ControlTemplate (&controls)[N],
                                      const char* font = kTemplateFont) {
    return {id, font, kTemplatePointSize, width, height, controls, static_cast<int>(N)};
}

constexpr std::array kTemplates = {
    MakeTemplate(100, 229, 182, kAboutControls, "Arial"),
    MakeTemplate(102, 379, 251, kMainWindowControls),
    MakeTemplate(130, 162, 95, kWordListPageControls),
    MakeTemplate(131, 162, 95, kFilteredPageControls),
    MakeTemplate(140, 162, 95, kQueryPageControls),
    MakeTemplate(145, 310, 105, kPropertiesControls),
};

}  // namespace

const DialogTemplate* FindDialogTemplate(int id) {
    for (const DialogTemplate& dialog : kTemplates)
        if (dialog.id == id) return &dialog;
    return nullptr;
}

}  // namespace mondaro
