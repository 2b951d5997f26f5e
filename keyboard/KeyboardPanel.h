#pragma once

#include <QBasicTimer>
#include <QCursor>
#include <QElapsedTimer>
#include <QImage>
#include <QUrl>
#include <QWidget>

#include <map>

#include "KeyboardPanelRules.h"
#include "Language.h"

namespace mondaro {

// The maker's web site, opened by a click on the logo, until the settings hold it.
inline constexpr char kDefaultSiteAddress[] = "https://mondaro.example/";

// The panel above the translation view: the maker's logo or an on-screen keyboard of the
// source language, switched with a short rolling transition. Clicked keys type into the window
// that has the keyboard focus (the panel never takes it); Escape, Tab, Enter and Backspace are
// fed into the input as real key strokes. The main window owns the panel (Qt parent).
class KeyboardPanel : public QWidget {
    Q_OBJECT
public:
    enum PanelMode { kKeyboard = 0, kLogo = 1, kLogoToKeyboard = 2, kKeyboardToLogo = 3 };
    static constexpr int kTransitionPeriodMs = 10;

    // The services must outlive the panel.
    explicit KeyboardPanel(KeyboardServices& services, QWidget* parent = nullptr);

    // Grows the panel, where it was placed, to at least the keyboard picture's 240 x 80.
    void Attach();

    void LoadLogo(int bitmapId, int cursorId);
    void SetLanguages(int first, int second);
    // 1 and the keyboard shows `language` when it is one of the two panel languages; else 0.
    int FollowSourceLanguage(int language, int kbVirt);
    void Toggle();
    int Mode() const { return mode_; }

    // Advances a running transition by `ticks` timer periods; the timer calls it with the
    // periods since its last tick, so ticks that queued up while the window was busy count.
    void Tick(int ticks);

    // A key struck whole, pressed and released, as a click on it strikes it (the accessibility
    // Press action); nothing while the panel shows no keyboard.
    void StrikeKey(PanelKeyPosition key);

    // Lets go of a key held with the mouse, as when the mouse capture is lost.
    void CancelPress() { ReleasePressedKey(); }

    const PanelLatches& latches() const { return latches_; }
    bool accentLayer() const { return latches_.accentLayer; }
    int languageIndex() const { return languageIndex_; }
    int language() const { return languages_[languageIndex_]; }
    int transitionRemaining() const { return remaining_; }
    // The key shown pressed (row -1 for none) and the picture in use.
    PanelKeyPosition pressedKey() const { return pressed_; }
    int pictureId() const;
    QPoint centre() const { return {centreX_, centreY_}; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void PressKey(PanelKeyPosition key, KeyDirection phase);
    void ReleasePressedKey();
    void FinishTransition();
    void UpdateCursor();
    const QImage& Picture(int id) const;
    void PaintKeyboard(QPainter& painter) const;
    void InvertKey(QPainter& painter, PanelKeyPosition key) const;
    // The pictures drawn anew for the screen's device pixel ratio and the palette's colours.
    void DrawPictures();

    KeyboardServices& services_;
    mutable std::map<int, QImage> pictures_;  // the keyboard pictures drawn so far, by id
    PanelLatches latches_;
    int languageIndex_ = 1;
    int languages_[2] = {kEnglish, kEnglish};
    PanelKeyPosition pressed_{-1, 0};
    PanelKeyPosition highlighted_{-1, 0};
    bool mouseCaptured_ = false;
    int centreX_ = 0;
    int centreY_ = 0;
    QImage logo_;
    int logoId_ = 0;
    qreal picturesRatio_ = 1;
    QCursor hand_;
    int mode_ = kKeyboard;
    int remaining_ = 0;  // the transition counter t, in pixels
    QBasicTimer timer_;
    QElapsedTimer sinceTick_;
};

}  // namespace mondaro
