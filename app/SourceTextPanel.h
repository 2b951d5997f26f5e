#pragma once

#include <QBasicTimer>
#include <QMargins>
#include <QObject>

#include <cstdint>
#include <memory>
#include <string>

#include "ContextEdit.h"
#include "FlatLabel.h"
#include "WindowSizing.h"

class QFont;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace mondaro {

class BitmapStateButton;
class SizeGripBar;
class ResultFeed;
class SourceTextOutput;
struct DialogTemplate;

// The Source Text panel under the tabs: the grip bar and the corner button along the bottom
// edge, the source and result edits with their labels, the window's height bookkeeping that
// opens and closes the panel, and the countdown that asks for a translation after typing.
// The main window holds the panel as a member; the panel's controls are children of the main
// window, their one owner, and the panel only places them.
class SourceTextPanel : public QObject {
    Q_OBJECT
public:
    // The longest line pasted into the Source Text: typing in a line costs time in proportion
    // to its length (about 20 ms a key at this length).
    static constexpr int kLongestSourceLine = 100000;

    explicit SourceTextPanel(QWidget& window);
    ~SourceTextPanel() override;

    // Makes the controls at their places in the main window's template.
    void CreateControls(const DialogTemplate& dialog, const QSize& baseUnits);
    // Collapses the window to the closed layout, places the grip and the corner button and
    // centres the window; `tabsClientBottom` is the client y just below the tab control.
    void SetUpSizing(int tabsClientBottom);
    void StartCountdown();
    void StopCountdown();

    // Every change of the window's height goes through here: limits and snapping.
    void ApplyHeight(int proposedOuterHeight);
    void Expand();
    void Collapse();
    // The window's resize and move events: the controls follow, a new frame is taken in.
    void OnWindowResized();
    void OnWindowMoved();
    // A window hidden to the tray never snaps.
    void SetWindowHidden(bool hidden) { windowHidden_ = hidden; }

    // One tick of the countdown (every second); emits translationDue at the second tick after
    // the text last changed.
    void OnCountdownTick();
    void RestartCountdown() { sourceTextTicks = 0; }
    // Ticks since the source text last changed.
    int32_t sourceTextTicks = kSourceTextTicksAtStart;

    // The source text in `language`'s code page, line breaks as CR LF.
    std::string SourceText(int language) const;
    // A translation's result: its start, each report of the output so far, its end.
    void BeginResult();
    void ShowResult(const SourceTextOutput& output);
    void FinishResult();
    void ClearTexts();
    void ClearResult();
    // The clipboard's plain text in place of the whole source text, scrolled into view; the
    // change restarts the countdown, so the text is translated shortly.
    void ReplaceSourceTextWithClipboard();
    // A script without a font keeps the edit's present font.
    void SetFonts(const QFont* source, const QFont* target);

    const WindowSizing& sizing() const { return sizing_; }
    QPlainTextEdit* sourceTextEdit() const { return sourceTextEdit_; }
    BitmapStateButton* cornerButton() const { return cornerButton_; }
    SizeGripBar* gripBar() const { return gripBar_; }
    QPlainTextEdit* sourceResultEdit() const { return sourceResultEdit_; }
    // The labels over the two fields: their texts in the interface language, in `font`
    // (nullptr keeps the present font), aligned to the reading direction.
    void SetLabelTexts(const QString& source, const QString& target, const QFont* font);
    void SetLabelsRightToLeft(bool rightToLeft);
    // The languages of the two fields' texts, after a direction switch.
    void SetTextLanguages(int source, int target);

signals:
    void translationDue();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    int FrameHeight() const;
    void CentreOnScreen();
    // Moves the window up so that `outerHeight` of it ends inside the screen's available area
    // (never above its top); returns how far it moved up.
    int KeepInsideScreen(int outerHeight);
    // Takes a new frame of the window manager into the sizing numbers.
    void FollowFrame();
    void LayOutControls();
    void PlaceBottomStrip(int clientBottom);
    void SetLabelsShown(bool shown);

    QWidget& window_;
    SizeGripBar* gripBar_ = nullptr;
    BitmapStateButton* cornerButton_ = nullptr;
    ContextEdit* sourceTextEdit_ = nullptr;
    ContextEdit* sourceResultEdit_ = nullptr;
    FlatLabel* sourceLabel_ = nullptr;
    FlatLabel* targetLabel_ = nullptr;

    WindowSizing sizing_ = {};
    QMargins frame_;
    int tabsClientBottom_ = 0;
    bool centreWhenFramed_ = false;
    bool windowHidden_ = false;
    QBasicTimer countdown_;
    std::unique_ptr<ResultFeed> result_;  // feeds sourceResultEdit_
};

}  // namespace mondaro
