/*
 * Shows the logo or the on-screen keyboard and turns clicks on the drawn keys into typing. A left
 * press is hit-tested to a key, PressKey gets that key's effect from the panel rules and carries
 * it out, and letting go runs the same path with the up phase. A right click starts a transition,
 * which the timer counts down through Tick until FinishTransition settles the mode. Painting and
 * hit testing share one centre point, which must follow the panel's size.
 */
#include "KeyboardPanel.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <string>

#include "CodePage.h"
#include "KeyDelivery.h"
#include "KeyboardPanelAccessible.h"
#include "PanelPictures.h"
#include "SystemColors.h"

namespace mondaro {

KeyboardPanel::KeyboardPanel(KeyboardServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
    // The initializer of a static runs once, so later panels do not install the factory again.
    static const bool accessible = [] {
        QAccessible::installFactory(KeyboardPanelAccessible::Create);
        return true;
    }();
    (void)accessible;
    // Clicks on the keys must leave the keyboard focus where the typing goes.
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the background under this attribute, so paintEvent must cover the whole
    // panel; it does so with its first fill.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The right button rolls the panel over; no menu of the window's comes up with it.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

// A panel placed at 300 x 60 becomes 300 x 80 with its centre at 150, 40. The centre is set here
// as well as in resizeEvent, because Qt holds back the resize event of a hidden widget until it is
// shown.
void KeyboardPanel::Attach() {
    QRect placement = geometry();
    if (placement.width() < kPanelPictureWidth) placement.setWidth(kPanelPictureWidth);
    if (placement.height() < kPanelPictureHeight) placement.setHeight(kPanelPictureHeight);
    setGeometry(placement);
    centreX_ = width() / 2;
    centreY_ = height() / 2;
}

void KeyboardPanel::DrawPictures() {
    // Set before anything is drawn, because Picture() draws at this ratio and paintEvent compares
    // against it.
    picturesRatio_ = devicePixelRatioF();
    pictures_.clear();  // the keyboards are drawn again when next shown
    if (logoId_ != 0) logo_ = PanelPicture(logoId_, picturesRatio_);
}

void KeyboardPanel::LoadLogo(int bitmapId, int cursorId) {
    logoId_ = bitmapId;
    logo_ = PanelPicture(bitmapId, devicePixelRatioF());
    hand_ = ResourceCursor(cursorId);
    mode_ = kLogo;
    UpdateCursor();
    update();
}

void KeyboardPanel::SetLanguages(int first, int second) {
    languages_[0] = first;
    languages_[1] = second;
    update();
}

// An unknown language changes nothing. When both panel languages are the same, the second entry is
// chosen. A kbVirt of 0 turns the accent layer on, any other value turns it off.
int KeyboardPanel::FollowSourceLanguage(int language, int kbVirt) {
    if (language != languages_[0] && language != languages_[1]) return 0;
    languageIndex_ = language == languages_[1] ? 1 : 0;
    latches_.accentLayer = kbVirt == 0;
    update();
    return 1;
}

const QImage& KeyboardPanel::Picture(int id) const {
    // Drawn when first shown: most runs never open the keyboard, and a hidden panel costs the
    // start nothing.
    auto found = pictures_.find(id);
    if (found == pictures_.end())
        found = pictures_.emplace(id, PanelPicture(id, picturesRatio_)).first;
    // Adding pictures to the map does not move this one, so the reference holds until DrawPictures
    // clears the map.
    return found->second;
}

int KeyboardPanel::pictureId() const {
    return PanelPictureId(language(), latches_.upper(), latches_.accentLayer);
}

void KeyboardPanel::Toggle() {
    // A transition under way is not turned back, and without a logo there is nothing to roll to.
    if ((mode_ != kKeyboard && mode_ != kLogo) || logo_.isNull()) return;
    remaining_ = kPanelPictureHeight;
    mode_ = mode_ == kLogo ? kLogoToKeyboard : kKeyboardToLogo;
    // Started together with the timer, so that the first tick is measured from here.
    sinceTick_.start();
    timer_.start(kTransitionPeriodMs, this);
    UpdateCursor();
    update();
}

void KeyboardPanel::Tick(int ticks) {
    if (mode_ != kLogoToKeyboard && mode_ != kKeyboardToLogo) return;
    remaining_ = TransitionAfterTicks(remaining_, ticks);
    if (remaining_ <= 0)
        FinishTransition();
    else
        update();
}

// Reached when the counter runs out and also from a left click during a transition, which jumps to
// the end. The counter and the mode are set first, because UpdateCursor reads both.
void KeyboardPanel::FinishTransition() {
    remaining_ = 0;
    if (mode_ == kLogoToKeyboard) mode_ = kKeyboard;
    if (mode_ == kKeyboardToLogo) mode_ = kLogo;
    timer_.stop();
    UpdateCursor();
    update();
}

void KeyboardPanel::UpdateCursor() {
    // The hand shows only over a logo at rest, where a click opens the site; during a transition
    // the counter is above 0.
    if (mode_ != kKeyboard && remaining_ == 0)
        setCursor(hand_);
    else
        unsetCursor();
}

void KeyboardPanel::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) return QWidget::timerEvent(event);
    // The toolkit folds ticks that came due while the window was busy into one timer event;
    // each of them still counts.
    const int ticks =
        std::max<int>(1, static_cast<int>(sinceTick_.restart() / kTransitionPeriodMs));
    // A gap of 35 ms counts as 3 ticks, and one of 9 ms, which divides to 0, is raised to 1.
    Tick(ticks);
}

void KeyboardPanel::resizeEvent(QResizeEvent* event) {
    centreX_ = width() / 2;
    centreY_ = height() / 2;
    QWidget::resizeEvent(event);
}

bool KeyboardPanel::event(QEvent* event) {
    // The toolkit's counterparts of losing the mouse capture: the window deactivated or the
    // panel hidden while a key is held.
    if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Hide ||
        event->type() == QEvent::UngrabMouse)
        ReleasePressedKey();
    // The logo is drawn in the palette's colours.
    if (event->type() == QEvent::PaletteChange) {
        DrawPictures();
        update();
    }
    // The events above are only watched: the base class still needs them, and it is what calls the
    // paint, mouse and resize handlers.
    return QWidget::event(event);
}

void KeyboardPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        Toggle();
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    if (mode_ == kLogo) {
        QDesktopServices::openUrl(QUrl(QString::fromLatin1(kDefaultSiteAddress)));
        return;
    }
    // A click during a transition ends it and strikes no key, since the keys are not yet in their
    // places.
    if (mode_ != kKeyboard) {
        FinishTransition();
        return;
    }
    const QPoint at = event->position().toPoint();
    pressed_ = PanelHitTest(at.x(), at.y(), centreX_, centreY_);
    if (pressed_.row < 0) return;
    // Set before the key goes down: delivering it can deactivate the window, and ReleasePressedKey
    // must then already know that a key is held.
    mouseCaptured_ = true;
    PressKey(pressed_, KeyDirection::Down);
}

void KeyboardPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) ReleasePressedKey();
}

// Both phases run at once and the mouse's own pressed key is left alone.
void KeyboardPanel::StrikeKey(PanelKeyPosition key) {
    if (mode_ != kKeyboard || key.row < 0) return;
    PressKey(key, KeyDirection::Down);
    PressKey(key, KeyDirection::Up);
}

void KeyboardPanel::ReleasePressedKey() {
    if (pressed_.row < 0 || !mouseCaptured_) return;
    // Cleared before the up phase is delivered, so an event arising from that delivery cannot
    // release the key a second time.
    mouseCaptured_ = false;
    PressKey(pressed_, KeyDirection::Up);
}

void KeyboardPanel::PressKey(PanelKeyPosition key, KeyDirection phase) {
    // Read once, so that the character is converted in the language it was looked up for even if
    // delivering the key changes the panel's language.
    const int typedLanguage = language();
    const PanelKeyEffect effect = PressPanelKey(latches_, typedLanguage, key, phase);
    if (effect.highlight) {
        highlighted_ = phase == KeyDirection::Down ? key : PanelKeyPosition{-1, 0};
        update();
    }
    if (effect.redraw) update();
    // Real strokes go through the services and need no focused widget, so they are posted before
    // the focus is looked up.
    if (effect.realStroke != 0) services_.PostKeyStroke(effect.realStroke, phase);
    if (effect.keyMessage == 0 && effect.character == 0) return;
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return;
    KeyDelivery::SendKey(focus, effect.keyMessage, phase);
    if (effect.character != 0)
        KeyDelivery::SendText(
            focus, CodePage::ToUnicode(std::string(1, static_cast<char>(effect.character)),
                                       typedLanguage));
}

// The painter must already be in exclusive-or mode, where filling with white flips the pixels and
// a second fill would restore them. Enter takes up two key positions, and both are flipped
// whichever one was struck.
void KeyboardPanel::InvertKey(QPainter& painter, PanelKeyPosition key) const {
    painter.fillRect(PanelKeyRect(key, centreX_, centreY_), Qt::white);
    if (IsPanelEnter(key)) {
        const PanelKeyPosition other =
            key == kPanelEnterUpper ? kPanelEnterLower : kPanelEnterUpper;
        painter.fillRect(PanelKeyRect(other, centreX_, centreY_), Qt::white);
    }
}

void KeyboardPanel::PaintKeyboard(QPainter& painter) const {
    const int left = centreX_ - kPanelPictureWidth / 2;
    const int top = centreY_ - kPanelPictureHeight / 2;
    painter.drawImage(left, top, Picture(pictureId()));
    // Inverting is an exclusive or with white.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    if (latches_.capsLatched) InvertKey(painter, kPanelCapsLock);
    if (latches_.shiftLatched) InvertKey(painter, kPanelShift);
    if (highlighted_.row >= 0) InvertKey(painter, highlighted_);
    // Put back so that later drawing with this painter is not inverted.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void KeyboardPanel::paintEvent(QPaintEvent*) {
    // A window moved to a screen of another ratio paints anew: the pictures follow it.
    if (devicePixelRatioF() != picturesRatio_) DrawPictures();
    QPainter painter(this);
    painter.fillRect(rect(), SystemColorOf(SystemColor::WindowFace));
    const int left = centreX_ - kPanelPictureWidth / 2;
    const int bandTop = centreY_ - kPanelPictureHeight / 2;
    // Layout uses logical pixels: a logo of 400 x 100 device pixels at ratio 2 takes up 200 x 50.
    const QSize logo = logo_.deviceIndependentSize().toSize();
    const int logoLeft = centreX_ - logo.width() / 2;
    const int logoTop = centreY_ - logo.height() / 2;
    const int t = remaining_;
    switch (mode_) {
        case kKeyboard:
            PaintKeyboard(painter);
            break;
        case kLogo:
            painter.drawImage(logoLeft, logoTop, logo_);
            break;
        case kLogoToKeyboard:
            // The keyboard grows from the bottom of the band as the logo folds away.
            painter.drawImage(
                QRect(left, bandTop + t, kPanelPictureWidth, std::max(kPanelPictureHeight - t, 0)),
                Picture(pictureId()));
            // The logo stays whole until t drops below its height: one 50 high is still whole at t
            // = 60 and is squeezed to 30 at t = 30.
            painter.drawImage(QRect(logoLeft, logoTop, logo.width(), std::min(t, logo.height())),
                              logo_);
            break;
        case kKeyboardToLogo:
            // The bottom edge stays put while the height shrinks with t: at t = 60 the keyboard
            // starts 20 below the top of the band and is 60 high.
            painter.drawImage(
                QRect(left, centreY_ + kPanelPictureHeight / 2 - t, kPanelPictureWidth, t),
                Picture(pictureId()));
            // A logo 50 high stays hidden until t is below 50, and has its full height at 0.
            painter.drawImage(
                QRect(logoLeft, logoTop, logo.width(), std::max(logo.height() - t, 0)), logo_);
            break;
    }
}

}  // namespace mondaro
