/*
 * Computes how the word list moves for a key, a scroll action or a jump to an entry, without
 * touching a widget. MoveForKey and MoveForScroll pick a helper, which turns the given ListPlace
 * into a ListMove for the caller to carry out. A helper estimates the new position, decides
 * whether another window is needed, and usually ends in Finish, which derives the thumb. Nothing
 * is remembered between calls, so the place must describe the list before the move.
 */
#include "WordWindow.h"

#include <algorithm>
#include <string_view>

#include "DictionaryData.h"

namespace mondaro {

namespace {

constexpr char kContinuationMark = '\xBB';
constexpr int kLineStep = 1;
constexpr int kPageStep = 10;
// Rows a window holds beyond its 150-entry step: a move past the step's end stays in it.
constexpr int kOverlap = kWindowRows - kWindowStep;
static_assert(kOverlap == 14);

constexpr int kMainTab = 0;

// The entry on the list box's top row: the page's estimate of where the user is.
int TopEntry(const ListPlace& place) {
    return EntryOfRow(place.window, place.topRow);
}

int Thumb(int currentEntry) {
    return currentEntry / 10;
}

// Must come after currentEntry has its final value, since the thumb follows from it: entries 1 to
// 9 give 0, entry 10 gives 1.
ListMove Finish(ListMove move) {
    move.thumb = Thumb(move.currentEntry);
    return move;
}

ListMove MoveUp(const ListPlace& place) {
    ListMove move;
    int top = TopEntry(place);
    move.currentEntry = top > 1 && place.caretRow == place.topRow ? top - kLineStep : top;
    if (place.caretRow == 0 && place.window > 0) {
        // Row 150 of the window before is the same entry as row 0 of this one.
        move.loadWindow = place.window - 1;
        move.topRow = kWindowStep;
        move.selectRow = kWindowStep;
    }
    return Finish(move);
}

ListMove MoveDown(const ListPlace& place) {
    ListMove move;
    int top = TopEntry(place);
    move.currentEntry = top < place.entryCount ? top + kLineStep : top;
    // A top row of 150 means entries exist beyond the step, so the next window is not empty. Caret
    // row 155 becomes row 5, the same entry; a caret above row 150 clamps to kNoRow.
    if (place.topRow >= kWindowStep) {
        move.loadWindow = place.window + 1;
        move.topRow = 1;
        move.selectRow = std::max(kNoRow, place.caretRow - kWindowStep);
    }
    return Finish(move);
}

ListMove MovePageUp(const ListPlace& place) {
    ListMove move;
    int top = TopEntry(place);
    move.currentEntry = top > kPageStep + 1 ? top - kPageStep : 1;
    // Ten rows up from here would reach or pass the window's top. Caret row 4 becomes row 154 of
    // the window before, the same entry with room above it.
    if (place.caretRow <= kPageStep && place.window > 0) {
        move.loadWindow = place.window - 1;
        move.topRow = kWindowStep;
        move.selectRow = place.caretRow + kWindowStep;
    }
    return Finish(move);
}

ListMove MovePageDown(const ListPlace& place) {
    ListMove move;
    int top = TopEntry(place);
    move.currentEntry = top < place.entryCount - kPageStep ? top + kPageStep : place.entryCount;
    // Caret row 152 becomes row 2 of the next window, which is the same entry.
    if (place.caretRow >= kWindowStep) {
        move.loadWindow = place.window + 1;
        move.topRow = 1;
        move.selectRow = place.caretRow - kWindowStep;
    }
    return Finish(move);
}

ListMove MoveHome() {
    ListMove move;
    move.currentEntry = 1;
    move.loadWindow = 0;
    move.topRow = 0;
    move.selectRow = 0;
    return Finish(move);
}

ListMove MoveEnd(const ListPlace& place) {
    ListMove move;
    // The lower bound of 1 keeps the row at 0 for an empty list. With 320 entries, window 2 is
    // loaded and row 19 selected.
    int last = std::max(1, place.entryCount);
    move.currentEntry = place.entryCount;
    move.loadWindow = LastWindow(place.entryCount);
    move.topRow = (last - 1) % kWindowStep;
    move.selectRow = (last - 1) % kWindowStep;
    return Finish(move);
}

// The scroll bar's moves load a window without selecting in it.
void LoadWithoutSelection(ListMove& move, int window, int topRow) {
    move.loadWindow = window;
    move.topRow = topRow;
    move.selectRow = kNoRow;
}

ListMove ScrollLineDown(const ListPlace& place) {
    ListMove move;
    int top = TopEntry(place);
    move.currentEntry = top < place.entryCount ? top + kLineStep : top;
    // From row 151 of window 1, entry 302, the next window opens at row 2, entry 303, so the view
    // still advances by one.
    if (place.topRow > kWindowStep)
        LoadWithoutSelection(move, place.window + 1, place.topRow - kWindowStep + 1);
    else
        move.topRow = place.topRow + kLineStep;
    return Finish(move);
}

ListMove ScrollLineUp(const ListPlace& place) {
    ListMove move;
    int top = TopEntry(place);
    move.currentEntry = top > 1 ? top - kLineStep : top;
    // Catching the start of the list first means the last branch runs only in a later window, so
    // window - 1 is never negative.
    if (move.currentEntry <= 1)
        move.topRow = 0;
    else if (place.topRow > 0)
        move.topRow = place.topRow - kLineStep;
    else
        LoadWithoutSelection(move, place.window - 1, kWindowStep - 1);
    return Finish(move);
}

ListMove ScrollPageDown(const ListPlace& place) {
    ListMove move;
    int top = TopEntry(place);
    move.currentEntry = top < place.entryCount - kPageStep ? top + kPageStep : top;
    // The last window has no successor, so the top row grows within it. Elsewhere row 145 of
    // window 0, entry 146, becomes row 5 of window 1, entry 156.
    if (place.topRow + kPageStep <= kWindowStep || place.window >= LastWindow(place.entryCount))
        move.topRow = place.topRow + kPageStep;
    else
        LoadWithoutSelection(move, place.window + 1, place.topRow + kPageStep - kWindowStep);
    return Finish(move);
}

ListMove ScrollPageUp(const ListPlace& place) {
    ListMove move;
    int top = TopEntry(place);
    move.currentEntry = top > kPageStep + 1 ? top - kPageStep : top;
    // Row 4 of window 2, entry 305, becomes row 144 of window 1, entry 295.
    if (place.topRow > kPageStep || place.window == 0)
        move.topRow = std::max(0, place.topRow - kPageStep);
    else
        LoadWithoutSelection(move, place.window - 1, place.topRow - kPageStep + kWindowStep);
    return Finish(move);
}

ListMove ScrollToThumb(int position, const ListPlace& place) {
    ListMove move;
    position = std::max(0, position);
    move.currentEntry = 10 * position + 1;
    int window = std::min(move.currentEntry / kWindowStep, LastWindow(place.entryCount));
    // Entry 10p on top; it may lie just before the window that entry 10p + 1 chose.
    int row = 10 * position - FirstEntryOfWindow(window);
    // With 320 entries, position 31 gives window 2, row 9. Position 30 gives row -1 and position
    // 40 gives row 99 of only 20, so both fall back to row 0.
    int rows = LastRowOffset(FirstEntryOfWindow(window), place.entryCount) + 1;
    LoadWithoutSelection(move, window, position > 0 && row >= 0 && row < rows ? row : 0);
    move.thumb = position;
    return move;
}

}  // namespace

int FirstEntryOfWindow(int window) {
    return kWindowStep * window + 1;
}

int EntryOfRow(int window, int row) {
    return kWindowStep * window + row + 1;
}

// Entry 151 belongs to window 1, although it is also row 150 of window 0.
int WindowOfEntry(int entry) {
    return entry < 1 ? 0 : (entry - 1) / kWindowStep;
}

int LastWindow(int entryCount) {
    return entryCount < 1 ? 0 : (entryCount - 1) / kWindowStep;
}

// With 320 entries, first = 301 gives 19. An empty list gives -1 for first = 1, so adding 1 yields
// zero rows.
int LastRowOffset(int first, int entryCount) {
    return first + (kWindowRows - 1) > entryCount ? entryCount - first : kWindowRows - 1;
}

std::vector<std::string> RowTexts(const std::vector<std::string>& headwords) {
    std::vector<std::string> rows;
    rows.reserve(headwords.size());
    std::string previous;
    for (const std::string& text : headwords) {
        size_t colon = text.find(dictdata::kHeadSeparator);
        bool underPrevious = colon != std::string::npos &&
                             previous.starts_with(std::string_view(text).substr(0, colon));
        rows.push_back(underPrevious ? kContinuationMark + text.substr(colon + 1) : text);
        // Keeps the full headword, not the shortened row, so a run of phrases under one head is
        // shortened throughout.
        previous = text;
    }
    return rows;
}

std::optional<ListMove> MoveToEntry(int entry, int currentWindow, int entryCount) {
    if (entry < 1 || entryCount < 1) return std::nullopt;
    entry = std::min(entry, entryCount);
    ListMove move;
    // The row above the target goes on top where the window has one, hence one less than the
    // entry.
    move.currentEntry = entry - 1;
    int window = WindowOfEntry(entry);
    int row = (entry - 1) % kWindowStep;
    if (window != currentWindow) move.loadWindow = window;
    move.topRow = entry == 1 ? 0 : std::max(0, row - 1);
    move.selectRow = row;
    return Finish(move);
}

ListMove MoveForKey(NavigationKey key, const ListPlace& place) {
    switch (key) {
        case NavigationKey::Up:
        case NavigationKey::Left:
            return MoveUp(place);
        case NavigationKey::Down:
        case NavigationKey::Right:
            return MoveDown(place);
        case NavigationKey::PageUp:
            return MovePageUp(place);
        case NavigationKey::PageDown:
            return MovePageDown(place);
        case NavigationKey::Home:
            return MoveHome();
        case NavigationKey::End:
            return MoveEnd(place);
        case NavigationKey::Other:
            break;
    }
    // Any other key moves nothing, but still brings the estimate and the thumb in line with the
    // top row.
    ListMove move;
    move.currentEntry = TopEntry(place);
    return Finish(move);
}

ListMove MoveForScroll(ScrollAction action, int position, const ListPlace& place,
                       int currentEntry) {
    switch (action) {
        case ScrollAction::LineDown:
            return ScrollLineDown(place);
        case ScrollAction::LineUp:
            return ScrollLineUp(place);
        case ScrollAction::PageDown:
            return ScrollPageDown(place);
        case ScrollAction::PageUp:
            return ScrollPageUp(place);
        case ScrollAction::ThumbTrack:
        case ScrollAction::ThumbPosition:
            return ScrollToThumb(position, place);
        case ScrollAction::EndScroll:
            break;
        case ScrollAction::Other: {
            ListMove move;
            move.currentEntry = currentEntry;
            move.thumb = position;
            return move;
        }
    }
    // Leaving the thumb unset here keeps the end of a drag from moving it again.
    ListMove move;
    move.currentEntry = currentEntry;
    return move;
}

// Tests for equality, so a count already past the delay, such as the page's initial 10, offers
// nothing.
bool ShouldOfferHistory(int timerTicks, int currentTab) {
    return timerTicks == kHistoryDelayTicks && currentTab == kMainTab;
}

// Only the first item is compared, so a headword further down the history can be inserted again.
bool ShouldInsertHistory(int historyCount, const std::string& firstItem,
                         const std::string& headword) {
    return historyCount == 0 || firstItem != headword;
}

}  // namespace mondaro
