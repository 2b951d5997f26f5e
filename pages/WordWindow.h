#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mondaro {

// The main word list shows a window of at most 164 consecutive entries. Windows start every 150
// entries and overlap by 14, so the keys and the scroll bar can move a little past a window's
// last full step before the next window has to be loaded. Row i of window k is entry
// 150k + i + 1; every reader of the selection relies on that mapping.
inline constexpr int kWindowStep = 150;
inline constexpr int kWindowRows = 164;
inline constexpr int kNoRow = -1;

int FirstEntryOfWindow(int window);
int EntryOfRow(int window, int row);
// The window that holds entry `entry` starting at one of its first 150 rows.
int WindowOfEntry(int entry);
// (entryCount - 1) / 150; 0 for an empty list.
int LastWindow(int entryCount);
// The offset from `first` of the last entry a window load shows: 163, or less at the end.
int LastRowOffset(int first, int entryCount);

// The texts of consecutive rows for their headwords: a phrase "HEAD: PHRASE" under the head of the
// row before it shows as the byte 0xBB followed by " PHRASE", so the head is shown once.
std::vector<std::string> RowTexts(const std::vector<std::string>& headwords);

// Where the list stands: window k, the list box's top row T and caret row n, and N entries.
struct ListPlace {
    int window = 0;
    int topRow = 0;
    int caretRow = 0;
    int entryCount = 0;
};

// What a movement does, in this order: load a window (and make it the window index), set the
// top row and the selection of the list box (kNoRow clears it), set the scroll thumb.
struct ListMove {
    int currentEntry = 1;
    std::optional<int> loadWindow;
    std::optional<int> topRow;
    std::optional<int> selectRow;
    std::optional<int> thumb;

    bool operator==(const ListMove&) const = default;
};

// Showing and selecting an entry; nothing for an entry below 1 or an empty list. An entry past
// the end is taken as the last one, so the window index stays inside the list.
std::optional<ListMove> MoveToEntry(int entry, int currentWindow, int entryCount);

enum class NavigationKey { Up, Down, Left, Right, PageUp, PageDown, Home, End, Other };

// The page's part of a key in the list box. The list box then moves the selection from where
// this leaves it, so each window change keeps the selected entry and lets the list box step.
ListMove MoveForKey(NavigationKey key, const ListPlace& place);

enum class ScrollAction {
    LineDown,
    LineUp,
    PageDown,
    PageUp,
    ThumbTrack,
    ThumbPosition,
    EndScroll,
    Other
};

// A scroll bar action; `position` is the thumb position that came with it. A window change
// clears the selection. `currentEntry` is kept by the actions that do not move.
ListMove MoveForScroll(ScrollAction action, int position, const ListPlace& place, int currentEntry);

// The history timer offers the selected headword once, when the translation has been shown for
// three seconds and the Main tab is the current one.
inline constexpr int kHistoryDelayTicks = 3;
bool ShouldOfferHistory(int timerTicks, int currentTab);
// Whether an offered headword goes in as the history's first item: not twice in a row.
bool ShouldInsertHistory(int historyCount, const std::string& firstItem,
                         const std::string& headword);

}  // namespace mondaro
