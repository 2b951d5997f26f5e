#include "QueryPage.h"

#include <algorithm>

#include <QScrollBar>

#include "CachedProgressBar.h"
#include "CachedScrollBar.h"
#include "DialogTemplate.h"
#include "Dictionary.h"
#include "FilteredPage.h"
#include "Messages.h"
#include "PageHost.h"
#include "QueryResultModel.h"
#include "ToolBar.h"
#include "ToolBarSetup.h"
#include "WordListBox.h"

namespace mondaro {

QueryPage::QueryPage(PageHost& host, FilteredPage& filtered, QWidget* parent)
    : QueryPage(host, TheDictionary, filtered, parent) {}

QueryPage::QueryPage(PageHost& host, Dictionary& dictionary, FilteredPage& filtered,
                     QWidget* parent)
    : TabPage(kTemplateId, dictionary, parent),
      host_(host),
      filtered_(filtered),
      resultList_(new WordListBox(this)),
      results_(new QueryResultModel(dictionary, resultList_->textLanguage, this)),
      progressBar_(new CachedProgressBar(this)),
      stopBar_(new ToolBar(this)) {
    resultList_->setObjectName(QString::number(kResultListId));
    resultList_->UseModel(results_);
    progressBar_->setObjectName(QString::number(kProgressBarId));
    stopBar_->setObjectName(QString::number(kStopBarId));

    // Unlike the Main page's list box, this one scrolls itself and has its own border. Its
    // scroll bar is repainted with every new set of results.
    resultList_->setVerticalScrollBar(new CachedScrollBar(Qt::Vertical));
    resultList_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    resultList_->setFrameShape(QFrame::StyledPanel);
    resultList_->setFrameShadow(QFrame::Sunken);

    if (const DialogTemplate* page = pageTemplate()) {
        resultList_->SetRowHeightFont(font());
        const QSize base = baseUnits();
        resize(TemplateSize(*page, base));
        progressBar_->setGeometry(ControlRect(*page, kProgressBarId, base));
        stopBar_->setGeometry(ControlRect(*page, kStopBarId, base));
        // The last visible row is a whole one: the list ends on a row's edge, above the bar.
        QRect list = ControlRect(*page, kResultListId, base);
        list.setHeight(WholeRowsHeight(list.height(), resultList_->RowHeight(),
                                       2 * resultList_->frameWidth(),
                                       progressBar_->y() - list.y() - 1));
        resultList_->setGeometry(list);
    }
    connect(resultList_, &WordListBox::selectionChangedByUser, this,
            &QueryPage::ShowResultTranslation);
    connect(resultList_, &WordListBox::rowDoubleClicked, this, &QueryPage::OnResultDoubleClicked);
    connect(resultList_, &WordListBox::addToFilteredChosen, &filtered_, &FilteredPage::AddWord);
    // A wheel turn scrolls this list only; the Main page's list stays where it is.
    connect(resultList_, &WordListBox::wheelStep, this, &QueryPage::ScrollResultsOneRow);

    progressBar_->setTextVisible(false);
    progressBar_->setRange(kProgressMin, kProgressMax);
    progressBar_->setValue(kProgressMin);

    BuildStopBar(*stopBar_);  // its button starts disabled
}

QueryPage::~QueryPage() {
    resultList_->ResetContent();
}

void QueryPage::ShowResultTranslation() {
    const int selected = resultList_->SelectedRow();
    if (selected < 0) {
        host_.ClearTranslation();
        return;
    }
    ShowHeadwordTranslation(host_, dictionary_, resultList_->RowText(selected));
}

void QueryPage::AddResults(const std::vector<int>& numbers) {
    results_->Append(numbers);
    resultList_->LayOutRowsNow();
}

void QueryPage::ClearResults() {
    resultList_->ResetContent();
    resultList_->LayOutRowsNow();
}

void QueryPage::SetProgressRange(int low, int high) {
    progressBar_->setRange(low, high);
}

void QueryPage::SetListFont(const QFont* font) {
    if (font) resultList_->setFont(*font);
}

void QueryPage::SetListLanguage(int language) {
    resultList_->textLanguage = language;
}

void QueryPage::ActivateStopButton() {
    stopBar_->SetButtonLatched(0, true);
}

void QueryPage::DisableStopButton() {
    stopBar_->SetButtonDisabled(0, true);
}

void QueryPage::SetProgress(int position) {
    // A position outside the range shows at its nearest end: 0 after a search empties the bar
    // (the bar itself would ignore it).
    const int value = std::clamp(position, progressBar_->minimum(), progressBar_->maximum());
    if (value == progressBar_->value()) return;
    // The bar repaints itself at once when its chunk moves, and that paint takes every other
    // change waiting in the window with it; with updates held it is painted with the rest.
    progressBar_->setUpdatesEnabled(false);
    progressBar_->setValue(value);
    progressBar_->setUpdatesEnabled(true);
}

void QueryPage::OnResultDoubleClicked() {
    const int selected = resultList_->SelectedRow();
    if (selected >= 0) filtered_.AddWord(resultList_->RowText(selected));
}

bool QueryPage::event(QEvent* event) {
    if (event->type() == PrivateMessage::Type()) {
        auto* message = static_cast<PrivateMessage*>(event);
        // The stop button names its message in wParam; anything else is not the stop button.
        if (message->message() == UM_STOP_SEARCH && message->wParam() == UM_STOP_SEARCH)
            host_.RequestStop();
        message->setResult(0);
        return true;
    }
    return QWidget::event(event);
}

void QueryPage::ScrollResultsOneRow(bool down) {
    resultList_->verticalScrollBar()->triggerAction(down ? QAbstractSlider::SliderSingleStepAdd
                                                         : QAbstractSlider::SliderSingleStepSub);
    resultList_->viewport()->update();
}

}  // namespace mondaro
