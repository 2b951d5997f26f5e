#include "SourceTextPanel.h"

#include <QCursor>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextCursor>
#include <QTimerEvent>
#include <QWidget>

#include "BitmapStateButton.h"
#include "CodePage.h"
#include "ContextEdit.h"
#include "ControlIds.h"
#include "DialogTemplate.h"
#include "FlatLabel.h"
#include "Messages.h"
#include "ResultFeed.h"
#include "SizeGripBar.h"
#include "SourceTextOutput.h"
#include "ToolBarPictures.h"

namespace mondaro {

namespace {

using namespace resid;

// The frame the window manager put around the window; none before it framed it.
QMargins FrameOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

// The edits hold line breaks as CR LF in the program's text, as LF on screen.
QString ToEditText(const std::string& bytes, int language) {
    return CodePage::ToUnicode(bytes, language)
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
std::string FromEditText(QString text, int language) {
    return CodePage::FromUnicode(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")), language);
}

}  // namespace

SourceTextPanel::SourceTextPanel(QWidget& window) : window_(window) {}

SourceTextPanel::~SourceTextPanel() = default;

void SourceTextPanel::CreateControls(const DialogTemplate& dialog, const QSize& base) {
    auto place = [&](auto* widget, int id) { return PlaceControl(widget, dialog, id, base); };
    // The interface language gives the labels their texts.
    sourceLabel_ = place(new FlatLabel(QStringLiteral("Source Text"), &window_), kSourceLabel);
    targetLabel_ = place(new FlatLabel(QStringLiteral("Translation"), &window_), kTargetLabel);
    SetLabelsShown(false);
    gripBar_ = place(new SizeGripBar(&window_), kGripBar);
    cornerButton_ = place(new BitmapStateButton(&window_), kCornerButton);
    sourceTextEdit_ = place(new ContextEdit(&window_), kSourceTextEdit);
    sourceResultEdit_ = place(new ContextEdit(&window_), kSourceResultEdit);
    sourceResultEdit_->setReadOnly(true);
    sourceResultEdit_->document()->setUndoRedoEnabled(false);
    // Lines break at spaces only: breaking a long word anywhere costs the toolkit's layout time
    // that grows with the square of the word's length (a pasted line of a million letters
    // froze the window for minutes); such a word runs on under the horizontal scroll bar.
    for (ContextEdit* edit : {sourceTextEdit_, sourceResultEdit_})
        edit->setWordWrapMode(QTextOption::WordWrap);
    result_ = std::make_unique<ResultFeed>(*sourceResultEdit_, ToEditText);
    sourceTextEdit_->SetLineLimit(kLongestSourceLine);
    connect(sourceTextEdit_, &ContextEdit::insertRefused, this, [this] {
        auto* box = new QMessageBox(
            QMessageBox::Information, window_.windowTitle(),
            QStringLiteral("The text was not pasted: it has a line of more than %L1 characters, "
                           "which the field cannot keep responsive. Break it into shorter lines "
                           "first.")
                .arg(kLongestSourceLine),
            QMessageBox::Ok, &window_);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
    });
    // The labels name their fields for assistive technology.
    sourceLabel_->setBuddy(sourceTextEdit_);
    targetLabel_->setBuddy(sourceResultEdit_);
    connect(sourceTextEdit_, &QPlainTextEdit::textChanged, this, [this] { RestartCountdown(); });
    // The grip proposes an outer height; it is taken with the frame the sizing numbers know,
    // which is the real one once the window manager has framed the window.
    connect(gripBar_, &SizeGripBar::resizeRequested, this,
            [this](const QSize& size, const QPoint&) {
                ApplyHeight(size.height() - window_.frameGeometry().height() + window_.height() +
                            FrameHeight());
            });
}

void SourceTextPanel::SetUpSizing(int tabsClientBottom) {
    tabsClientBottom_ = tabsClientBottom;
    // The window manager frames the window only once it is shown (FollowFrame then takes the
    // frame into account); until then the frame is what the toolkit knows, none on X11.
    frame_ = FrameOf(window_);
    const QRect client = window_.rect();
    const QRect outer = client.marginsAdded(frame_).translated(frame_.left(), frame_.top());
    sizing_ = SetUpWindowSizing(tabsClientBottom + frame_.top(), outer, client);
    window_.setFixedSize(sizing_.clientWidth, sizing_.collapsedHeight - FrameHeight());
    gripBar_->LoadGripCursor(SizeGripBar::kGripCursor);
    cornerButton_->AddStatePair(kPictureOpenPanel, kPictureOpenPanelPressed, UM_EXPAND_SOURCE_TEXT);
    cornerButton_->AddStatePair(kPictureClosePanel, kPictureClosePanelPressed,
                                UM_COLLAPSE_SOURCE_TEXT);
    cornerButton_->setState(0);
    cornerButton_->SetMainWindow(&window_);
    PlaceBottomStrip(sizing_.collapsedClientHeight);
    sizing_.layoutReady = true;
    LayOutControls();
    CentreOnScreen();
    centreWhenFramed_ = true;
}

void SourceTextPanel::StartCountdown() {
    countdown_.start(kSourceTextTimerMs, this);
    sourceTextTicks = kSourceTextTicksAtStart;
}

void SourceTextPanel::StopCountdown() {
    countdown_.stop();
}

int SourceTextPanel::FrameHeight() const {
    return frame_.top() + frame_.bottom();
}

void SourceTextPanel::CentreOnScreen() {
    const QScreen* screen = window_.screen();
    if (screen == nullptr) return;
    const QSize outer(sizing_.windowWidth, window_.height() + FrameHeight());
    window_.move(CentredWindowOrigin(screen->availableGeometry(), outer));
}

int SourceTextPanel::KeepInsideScreen(int outerHeight) {
    const QScreen* screen = window_.screen();
    if (screen == nullptr) return 0;
    const QRect outer = window_.frameGeometry();
    const int top = TopInside(screen->availableGeometry(), outer.top(), outerHeight);
    if (top >= outer.top()) return 0;
    window_.move(outer.left(), top);
    return outer.top() - top;
}

void SourceTextPanel::FollowFrame() {
    if (!sizing_.layoutReady) return;
    const QMargins frame = FrameOf(window_);
    if (frame == frame_) return;
    const Reframing reframed =
        Reframe(sizing_, window_.height() + FrameHeight(), tabsClientBottom_, frame);
    frame_ = frame;
    sizing_ = reframed.sizing;
    window_.setFixedSize(sizing_.clientWidth, reframed.outerHeight - FrameHeight());
    LayOutControls();
    // The first frame comes right after the window was mapped, before the user could move it.
    if (centreWhenFramed_)
        CentreOnScreen();
    else
        KeepInsideScreen(reframed.outerHeight);
    centreWhenFramed_ = false;
}

void SourceTextPanel::ApplyHeight(int proposed) {
    if (!sizing_.layoutReady) return;
    const QPoint pointer = QCursor::pos();
    // The caption ends where the client area begins: a pointer over it never snaps.
    if (!SnapApplies(sizing_, windowHidden_, pointer.y(), window_.frameGeometry().top(),
                     frame_.top())) {
        const int height = LimitedSize(sizing_, {sizing_.windowWidth, proposed}).height();
        window_.setFixedSize(sizing_.clientWidth, height - FrameHeight());
        KeepInsideScreen(height);
        LayOutControls();
        return;
    }
    const SnapResult snap = sizing_.ProposeHeight(proposed);
    window_.setFixedSize(sizing_.clientWidth, snap.height - FrameHeight());
    // The pointer stays on the grip: it moves by what the window moved up less.
    const int movedUp = KeepInsideScreen(snap.height);
    if (snap.pointerDy != 0) QCursor::setPos(pointer + QPoint(0, snap.pointerDy - movedUp));
    SetLabelsShown(snap.labelsShown);
    cornerButton_->setState(snap.cornerState);
    // A hidden window gets its resize event only when shown: lay out now.
    LayOutControls();
}

void SourceTextPanel::Expand() {
    ApplyHeight(OpeningHeight(sizing_));
    PlaceBottomStrip(window_.height());
    SetLabelsShown(true);
    sizing_.panelExpanded = true;
    cornerButton_->setState(1);
    sourceTextEdit_->setFocus();
}

void SourceTextPanel::Collapse() {
    ApplyHeight(sizing_.collapsedHeight);
    PlaceBottomStrip(sizing_.collapsedClientHeight);
    SetLabelsShown(false);
    sizing_.panelExpanded = false;
    cornerButton_->setState(0);
}

void SourceTextPanel::PlaceBottomStrip(int clientBottom) {
    gripBar_->setGeometry(GripBarRect(clientBottom, sizing_.clientWidth));
    cornerButton_->setGeometry(CornerButtonRect(clientBottom, sizing_.clientWidth));
}

void SourceTextPanel::SetLabelsShown(bool shown) {
    sourceLabel_->setVisible(shown);
    targetLabel_->setVisible(shown);
}

void SourceTextPanel::LayOutControls() {
    if (!sizing_.layoutReady) return;
    const PanelLayout layout = LayOutPanel(sizing_, window_.rect());
    sourceTextEdit_->setGeometry(layout.sourceTextEdit);
    sourceResultEdit_->setGeometry(layout.sourceResultEdit);
    sourceTextEdit_->setVisible(layout.panelVisible);
    sourceResultEdit_->setVisible(layout.panelVisible);
    cornerButton_->setGeometry(layout.cornerButton);
    gripBar_->setGeometry(GripBarRect(window_.height(), sizing_.clientWidth));
}

void SourceTextPanel::OnWindowResized() {
    LayOutControls();
    FollowFrame();
}

void SourceTextPanel::OnWindowMoved() {
    // Framing the window moves its client area: the frame is known from here on.
    FollowFrame();
}

void SourceTextPanel::timerEvent(QTimerEvent* event) {
    if (event->timerId() == countdown_.timerId()) {
        OnCountdownTick();
        return;
    }
    QObject::timerEvent(event);
}

void SourceTextPanel::OnCountdownTick() {
    if (SourceTextCountdownTick(sourceTextTicks)) emit translationDue();
}

std::string SourceTextPanel::SourceText(int language) const {
    return FromEditText(sourceTextEdit_->toPlainText(), language);
}

void SourceTextPanel::BeginResult() {
    result_->Begin();
}

void SourceTextPanel::ShowResult(const SourceTextOutput& output) {
    result_->Take(output);
}

void SourceTextPanel::FinishResult() {
    result_->Finish();
}

void SourceTextPanel::ClearTexts() {
    sourceTextEdit_->clear();
    result_->Clear();
}

void SourceTextPanel::ReplaceSourceTextWithClipboard() {
    if (sourceTextEdit_ == nullptr) return;
    sourceTextEdit_->selectAll();
    sourceTextEdit_->ensureCursorVisible();
    sourceTextEdit_->textCursor().removeSelectedText();
    sourceTextEdit_->paste();
}

void SourceTextPanel::ClearResult() {
    result_->Clear();
}

void SourceTextPanel::SetLabelTexts(const QString& source, const QString& target,
                                    const QFont* font) {
    if (font) {
        sourceLabel_->setFont(*font);
        targetLabel_->setFont(*font);
    }
    sourceLabel_->setText(source);
    targetLabel_->setText(target);
}

void SourceTextPanel::SetLabelsRightToLeft(bool rightToLeft) {
    const Qt::Alignment horizontal = rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    for (FlatLabel* label : {sourceLabel_, targetLabel_})
        label->setAlignment(Qt::AlignVCenter | horizontal);
}

void SourceTextPanel::SetTextLanguages(int source, int target) {
    sourceTextEdit_->SetTextLanguage(source);
    sourceResultEdit_->SetTextLanguage(target);
}

void SourceTextPanel::SetFonts(const QFont* source, const QFont* target) {
    if (source) sourceTextEdit_->setFont(*source);
    if (target) sourceResultEdit_->setFont(*target);
}

}  // namespace mondaro
