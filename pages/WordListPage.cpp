/*
 * Turns keys, wheel steps and scroll bar actions into ListMove values, which Apply carries out on
 * the list box and the thumb. A selection made by the user goes through OnSelectionChanged to
 * ShowSelectedTranslation, which hands the translation to the host and sets timerTicks to 0; the
 * one-second timer counts up from there until the headword may enter the history. windowIndex must
 * match the rows loaded in the list box, since a selected row is turned into an entry number
 * through it.
 */
#include "WordListPage.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimerEvent>

#include <vector>

#include "ControlPainter.h"
#include "Dictionary.h"
#include "ThumbScrollBar.h"
#include "WordListBox.h"
#include "WordListHost.h"

namespace mondaro {

WordListPage* TheWordListPage = nullptr;

namespace {

constexpr int kFrameWidth = 2;
constexpr int kThumbAfterReset = 1;

NavigationKey NavigationKeyOf(int key) {
    switch (key) {
        case Qt::Key_Up:
            return NavigationKey::Up;
        case Qt::Key_Down:
            return NavigationKey::Down;
        case Qt::Key_Left:
            return NavigationKey::Left;
        case Qt::Key_Right:
            return NavigationKey::Right;
        case Qt::Key_PageUp:
            return NavigationKey::PageUp;
        case Qt::Key_PageDown:
            return NavigationKey::PageDown;
        case Qt::Key_Home:
            return NavigationKey::Home;
        case Qt::Key_End:
            return NavigationKey::End;
        default:
            return NavigationKey::Other;
    }
}

ScrollAction ScrollActionOf(int action) {
    switch (action) {
        // The Add actions raise the slider's value, and larger values stand for later entries, so
        // they map to the downward moves.
        case QAbstractSlider::SliderSingleStepAdd:
            return ScrollAction::LineDown;
        case QAbstractSlider::SliderSingleStepSub:
            return ScrollAction::LineUp;
        case QAbstractSlider::SliderPageStepAdd:
            return ScrollAction::PageDown;
        case QAbstractSlider::SliderPageStepSub:
            return ScrollAction::PageUp;
        // Dragging the thumb, and the wheel over the scroll bar, move it to a position.
        case QAbstractSlider::SliderMove:
            return ScrollAction::ThumbTrack;
        case QAbstractSlider::SliderNoAction:
            return ScrollAction::EndScroll;
        default:
            return ScrollAction::Other;
    }
}

}  // namespace

WordListPage::WordListPage(WordListHost& host, QWidget* parent)
    : WordListPage(host, TheDictionary, parent) {}

WordListPage::WordListPage(WordListHost& host, Dictionary& dictionary, QWidget* parent)
    : TabPage(kTemplateId, dictionary, parent),
      host_(host),
      listBox_(new WordListBox(this)),
      scrollBar_(new ThumbScrollBar(Qt::Vertical, this)) {
    listBox_->setObjectName(QString::number(kListBoxId));
    listBox_->SetRowHeightFont(font());
    scrollBar_->setObjectName(QString::number(kScrollBarId));
    // The thumb has no room to move until ResetToFirstWindow sets the range from the entry count.
    scrollBar_->setRange(0, 0);
    scrollBar_->setSingleStep(1);
    scrollBar_->setPageStep(1);
    // Clicking the bar leaves the keyboard focus where it was, so the list box goes on receiving
    // the navigation keys.
    scrollBar_->setFocusPolicy(Qt::NoFocus);

    connect(listBox_, &WordListBox::navigationKey, this, &WordListPage::OnNavigationKey);
    connect(listBox_, &WordListBox::selectionChangedByUser, this,
            &WordListPage::OnSelectionChanged);
    connect(listBox_, &WordListBox::rowDoubleClicked, this, &WordListPage::OnDoubleClick);
    connect(listBox_, &WordListBox::addToFilteredChosen, this,
            [this](const std::string& headword) { host_.AddToFiltered(headword); });
    // A wheel step over the list takes the same path as a click on a scroll bar arrow, so both
    // follow the same window changes.
    connect(listBox_, &WordListBox::wheelStep, this, [this](bool down) {
        OnScrollAction(down ? QAbstractSlider::SliderSingleStepAdd
                            : QAbstractSlider::SliderSingleStepSub);
    });
    connect(scrollBar_, &QScrollBar::actionTriggered, this, &WordListPage::OnScrollAction);

    // 10 is already past the three-tick delay, so nothing is offered to the history until a
    // translation has set the count back to 0.
    timerTicks = 10;
    historyTimer_.start(kHistoryTimerMs, this);
    LayOutControls();
}

WordListPage::~WordListPage() {
    listBox_->ResetContent();
    historyTimer_.stop();
    // The global pointer is cleared only if it names this page; destroying another instance leaves
    // it alone.
    if (TheWordListPage == this) TheWordListPage = nullptr;
}

void WordListPage::SetListFont(const QFont* font) {
    if (font) listBox_->setFont(*font);
}

void WordListPage::SetListLanguage(int language) {
    listBox_->textLanguage = language;
}

int WordListPage::LoadWindow(int first) {
    listBox_->textLanguage = host_.SourceLanguage();
    // LastRowOffset gives an offset, while Words is given a count, hence the + 1: a full window
    // has offset 163 and 164 words. windowIndex is not touched here, so the caller must set it to
    // match.
    int last = LastRowOffset(first, dictionary_.entryCount);
    listBox_->SetRows(RowTexts(dictionary_.Words(first, last + 1, host_.SourceLanguage())));
    return last;
}

void WordListPage::GoToEntry(int entry) {
    if (std::optional<ListMove> move = MoveToEntry(entry, windowIndex, dictionary_.entryCount))
        Apply(*move);
}

void WordListPage::ShowSelectedTranslation() {
    // The delay restarts even when no row is selected; OnHistoryTimer checks the selection again
    // before it offers anything.
    timerTicks = 0;
    int row = listBox_->SelectedRow();
    if (row < 0) return;
    // Row 4 of window 2 is entry 2 * 150 + 4 + 1 = 305.
    const int entry = EntryOfRow(windowIndex, row);
    TranslationRecord record = dictionary_.Translation(
        entry, host_.SourceLanguage(), host_.TargetLanguage(), TranslationTexts::All);
    // The pronunciation goes first because the host expects it to precede the translation it
    // belongs to.
    host_.ShowPronunciation(entry);
    host_.ShowTranslation(record);
}

void WordListPage::ResetToFirstWindow() {
    // One unit stands for 10 entries: 1234 entries give the range 0 to 123. The rows are read in
    // the host's source language, so the host must have changed direction before this is called.
    scrollBar_->setRange(0, dictionary_.entryCount / 10);
    LoadWindow(FirstEntryOfWindow(0));
    currentEntry = 1;
    windowIndex = 0;
    // With fewer than 10 entries the range is 0 to 0, and the slider holds the value at 0.
    scrollBar_->setValue(kThumbAfterReset);
}

void WordListPage::OnHistoryTimer() {
    // The count is tested before it is raised, so the ticks after a translation see 0, 1, 2 and 3.
    // The offer thus comes on the fourth tick, between three and four seconds after the
    // translation was shown.
    if (ShouldOfferHistory(timerTicks, host_.CurrentTab()) && listBox_->SelectedRow() >= 0) {
        std::string headword = SelectedHeadword();
        int count = host_.HistoryCount();
        // Item 0 is read only when the history has items; an empty history passes an empty string
        // instead.
        if (ShouldInsertHistory(count, count > 0 ? host_.HistoryItem(0) : std::string(), headword))
            host_.InsertHistoryItem(headword);
    }
    // Counting stops far past the delay, so a page left alone never overflows.
    if (timerTicks < kHistoryDelayTicks + 1000) ++timerTicks;
}

void WordListPage::OnNavigationKey(int key) {
    Apply(MoveForKey(NavigationKeyOf(key), Place()));
}

void WordListPage::OnScrollAction(int action) {
    // During actionTriggered the slider has already moved sliderPosition but not yet value, so the
    // new place has to be read from sliderPosition.
    Apply(
        MoveForScroll(ScrollActionOf(action), scrollBar_->sliderPosition(), Place(), currentEntry));
}

void WordListPage::OnSelectionChanged() {
    listBox_->selectedHeadword = SelectedHeadword();
    ShowSelectedTranslation();
}

void WordListPage::OnDoubleClick() {
    if (listBox_->SelectedRow() >= 0) host_.AddToFiltered(SelectedHeadword());
}

// The order matters: the window index and its rows come first, because the top row and selection
// count within the new window and SelectedHeadword maps the row through windowIndex. Parts of the
// move without a value leave that part of the list as it is.
void WordListPage::Apply(const ListMove& move) {
    currentEntry = move.currentEntry;
    if (move.loadWindow) {
        windowIndex = *move.loadWindow;
        LoadWindow(FirstEntryOfWindow(windowIndex));
    }
    if (move.topRow) listBox_->SetTopRow(*move.topRow);
    if (move.selectRow) {
        listBox_->SetSelectedRow(*move.selectRow);
        listBox_->selectedHeadword = SelectedHeadword();
    }
    // setValue rather than setSliderPosition: inside an action the slider takes it as the
    // action's result, outside one it starts no new action.
    if (move.thumb) scrollBar_->setValue(*move.thumb);
}

ListPlace WordListPage::Place() const {
    return {windowIndex, listBox_->TopRow(), listBox_->CaretRow(), dictionary_.entryCount};
}

// The full headword, also when the row shows a phrase under the head of the row above.
std::string WordListPage::SelectedHeadword() const {
    int row = listBox_->SelectedRow();
    if (row < 0) return {};
    return dictionary_.Word(EntryOfRow(windowIndex, row), host_.SourceLanguage());
}

void WordListPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ControlPainter::SunkenDoubleFrame(painter, rect());
}

void WordListPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutControls();
}

void WordListPage::timerEvent(QTimerEvent* event) {
    // Ticks of any other timer go on to the base class.
    if (event->timerId() == historyTimer_.timerId())
        OnHistoryTimer();
    else
        QWidget::timerEvent(event);
}

// The scroll bar along the right edge inside the frame, the list box filling the rest.
void WordListPage::LayOutControls() {
    int w = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    int width = this->width();
    int height = this->height();
    // With a width of 200 and a bar of 17, the bar starts at 181 and the list box runs from 2 for
    // 179 pixels, so they meet at 181. The 2 pixels left free on each side show the frame drawn in
    // paintEvent.
    scrollBar_->setGeometry(width - w - kFrameWidth, kFrameWidth, w, height - 2 * kFrameWidth);
    listBox_->setGeometry(kFrameWidth, kFrameWidth, width - w - 2 * kFrameWidth,
                          height - 2 * kFrameWidth);
}

}  // namespace mondaro
