#include "ToolBarSetup.h"

#include "Messages.h"
#include "ToolBar.h"
#include "ToolBarPictures.h"
#include "ToolTipWindow.h"

namespace mondaro {

namespace {

constexpr int kTopIconSize = 32;
constexpr int kSmallIconSize = 16;
constexpr int kTopButtonHeight = 33;

struct TopButton {
    int leftFromLeft;   // x of the left edge from the bar's left, or
    int leftFromRight;  // from its right edge when leftFromLeft is negative
    int firstIcon;      // normal; hot is first + 1
    int secondState;    // the second state's first icon, or 0 for a single-state button
    int message;
    int tool;              // its tip, 1 to 8
    const char* shortcut;  // in the portable form of QKeySequence
};

// In creation order: the index of a button is its row.
constexpr TopButton kTopButtons[kTopButtonCount] = {
    {0, 0, kPictureEnglish, kPictureGreek, UM_SOURCE_BUTTON, 1, "Ctrl+L"},
    {66, 0, kPictureEnglish, kPictureGreek, UM_TARGET_BUTTON, 3, "Ctrl+L"},
    {33, 0, kPictureSwap, 0, UM_SWAP_BUTTON, 2, "Ctrl+L"},
    {-1, 165, kPictureKeyboard, 0, UM_TOGGLE_PANEL, 4, "Ctrl+B"},
    {-1, 132, kPictureProperties, 0, UM_TOGGLE_PROPERTIES, 5, "Ctrl+,"},
    {-1, 99, kPictureHelp, 0, UM_HELP, 6, "F1"},
    {-1, 66, kPictureAbout, 0, UM_ABOUT, 7, "Ctrl+F1"},
    {-1, 33, kPictureExit, 0, WM_CLOSE, 8, "Ctrl+Q"},
};

constexpr char kSearchShortcut[] = "Ctrl+F";

struct TopTip {
    EdgeRect rect;  // x measured from the right edge where right is not above 0
    bool fromRight;
    const char* text;
};

// Tools 1 to 8; the language and swap tips stop one pixel above the bar's bottom.
constexpr TopTip kTopTips[] = {
    {{0, 0, 33, 32}, false, "Source language"},  {{33, 0, 66, 32}, false, "Change direction"},
    {{66, 0, 99, 32}, false, "Target language"}, {{165, 0, 132, 33}, true, "Virtual keyboard"},
    {{132, 0, 99, 33}, true, "Properties"},      {{99, 0, 66, 33}, true, "Help"},
    {{66, 0, 33, 33}, true, "About..."},         {{33, 0, 0, 33}, true, "Exit"},
};

}  // namespace

QKeySequence TopButtonShortcut(int index) {
    if (index < 0 || index >= kTopButtonCount) return {};
    return QKeySequence(QString::fromLatin1(kTopButtons[index].shortcut),
                        QKeySequence::PortableText);
}

QKeySequence SearchButtonShortcut() {
    return QKeySequence(QString::fromLatin1(kSearchShortcut), QKeySequence::PortableText);
}

int TopButtonTool(int index) {
    return index >= 0 && index < kTopButtonCount ? kTopButtons[index].tool : 0;
}

void BuildTopToolBar(ToolBar& bar) {
    const int width = bar.width();
    for (const TopButton& button : kTopButtons) {
        const int left =
            button.leftFromLeft >= 0 ? button.leftFromLeft : width - button.leftFromRight;
        const EdgeRect rect{left, 0, left + 33, kTopButtonHeight};
        if (button.secondState != 0)
            bar.AddTwoStateButton(rect, kTopIconSize, kTopIconSize, button.firstIcon,
                                  button.secondState, button.message);
        else
            bar.AddButton(rect, kTopIconSize, kTopIconSize, button.firstIcon, button.firstIcon + 1,
                          button.firstIcon, button.message);
    }
}

void BuildSearchToolBar(ToolBar& bar, int comboEditHeight) {
    const int side = comboEditHeight;
    bar.setGeometry(bar.x(), bar.y(), side, side + 1);
    bar.SetSunkenBorder(true);
    bar.SetRaisedButtons(true);
    bar.AddButton({2, 2, side - 2, side - 1}, kSmallIconSize, kSmallIconSize, kPictureSearch,
                  kPictureSearch, kPictureSearchDisabled, UM_START_QUERY);
}

void BuildStopBar(ToolBar& bar) {
    bar.AddButton({0, 0, 16, 16}, kSmallIconSize, kSmallIconSize, kPictureStop, kPictureStop + 1,
                  kPictureStop, UM_STOP_SEARCH);
    bar.SetButtonDisabled(0, true);
}

void AddTopToolBarTips(ToolTipWindow& tips, int width) {
    int tool = 1;
    for (const TopTip& tip : kTopTips) {
        EdgeRect rect = tip.rect;
        if (tip.fromRight) {
            rect.left = width - rect.left;
            rect.right = width - rect.right;
        }
        tips.AddTool(QString::fromUtf8(tip.text), rect, tool++);
    }
}

}  // namespace mondaro
