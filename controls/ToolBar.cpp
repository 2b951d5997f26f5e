/*
 * Keeps the buttons in one vector under mutex_, paints them, and turns pointer and keyboard input
 * into messages to the parent. A setter changes its button inside a short locked block and asks
 * for the repaint only after it, because the repaint path locks the same non-recursive mutex
 * again. The pointer handlers pass the buttons to the rule functions under the lock and apply the
 * returned repaint list once it is released. The keyboard code works on copies of the buttons and
 * moves focusedButton_, which has no lock and so belongs to the bar's thread. Messages also go out
 * unlocked, since their receiver may call back into the bar.
 */
#include "ToolBar.h"

#include <QAccessible>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QThread>

#include <limits>

#include "ControlPainter.h"
#include "PrivateMessage.h"
#include "SystemColors.h"
#include "ToolBarAccessible.h"
#include "ToolBarPictures.h"
#include "ToolBarRules.h"

namespace mondaro {

namespace {

// A point no button contains: where the pointer is once it has left the bar.
const QPoint kOutside(std::numeric_limits<int>::min(), std::numeric_limits<int>::min());

// Moves each edge inwards by `by`: edges 0, 0, 20, 20 inset by 3 become 3, 3, 17, 17.
EdgeRect Inset(const EdgeRect& rect, int by) {
    return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

}  // namespace

ToolBar::ToolBar(QWidget* parent) : QWidget(parent) {
    // The initialiser of a local static runs once, so the factory is installed once however many
    // bars are made.
    static const bool accessible = [] {
        QAccessible::installFactory(ToolBarAccessible::Create);
        return true;
    }();
    (void)accessible;
    // Without tracking, Qt reports moves only while a mouse button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    // Qt no longer clears the background before a paint, so paintEvent has to fill the whole area
    // it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab reaches the bar; a click on a button leaves the focus where it was (in the entry box).
    setFocusPolicy(Qt::TabFocus);
}

void ToolBar::AddButton(const EdgeRect& rect, int iconWidth, int iconHeight, int normalId,
                        int hotId, int disabledId, int message) {
    ToolBarButton button;
    button.pictureIds[0] = {normalId, hotId, disabledId};
    button.iconWidth = iconWidth;
    button.iconHeight = iconHeight;
    button.rect = rect;
    button.message = message;
    {
        std::lock_guard lock(mutex_);
        // Drawn for the ratio known so far, 1 before the first paint; on a screen of ratio 1.5
        // that paint finds the difference and draws the pictures again.
        DrawIcons(button, iconsRatio_);
        buttons_.push_back(std::move(button));
    }
    update(rect.ToQRect());
    // Has to come after the locked block, since it copies the buttons through Buttons(), which
    // takes mutex_ itself.
    FollowEnabledButtons();
}

void ToolBar::AddTwoStateButton(const EdgeRect& rect, int iconWidth, int iconHeight, int firstId,
                                int secondId, int message) {
    // A firstId of 100 gives the pictures 100, 101 and 102. AddButton locks mutex_ itself, so the
    // lock below can be taken only once it has returned.
    AddButton(rect, iconWidth, iconHeight, firstId, firstId + 1, firstId + 2, message);
    std::lock_guard lock(mutex_);
    ToolBarButton& button = buttons_.back();
    button.pictureIds[1] = {secondId, secondId + 1, secondId + 2};
    DrawIcons(button, iconsRatio_);
    // From here on SetButtonState accepts state 1 for this button.
    button.stateCount = 2;
}

bool ToolBar::SetButtonDisabled(int index, bool disabled) {
    {
        std::lock_guard lock(mutex_);
        if (!IsValidIndex(index)) return false;
        ToolBarButton& button = buttons_[static_cast<size_t>(index)];
        button.disabled = disabled;
        // A disabled button shows neither hover nor press, even under a resting pointer.
        if (disabled) button.latched = button.hovered = button.pressed = false;
    }
    // On the bar's own thread this locks mutex_ again before it returns, hence the block above
    // that ends the first lock.
    RepaintButtonFromAnyThread(index);
    return true;
}

bool ToolBar::SetButtonLatched(int index, bool latched) {
    {
        std::lock_guard lock(mutex_);
        if (!IsValidIndex(index)) return false;
        ToolBarButton& button = buttons_[static_cast<size_t>(index)];
        button.latched = latched;
        // With the matching line in SetButtonDisabled, this keeps the setters from leaving a
        // button both latched and disabled.
        if (latched) button.disabled = false;
    }
    RepaintButtonFromAnyThread(index);
    return true;
}

bool ToolBar::SetButtonName(int index, const QString& name) {
    std::lock_guard<std::mutex> guard(mutex_);
    if (!IsValidIndex(index)) return false;
    // No repaint follows, as the bar paints no text; the accessible button reads the name when
    // asked.
    buttons_[static_cast<size_t>(index)].name = name;
    return true;
}

bool ToolBar::SetButtonShortcut(int index, const QKeySequence& key) {
    std::lock_guard lock(mutex_);
    if (!IsValidIndex(index)) return false;
    // Keeps just the key's text in the platform's spelling, such as Ctrl+F; no key is bound here.
    buttons_[static_cast<size_t>(index)].shortcut = key.toString(QKeySequence::NativeText);
    return true;
}

bool ToolBar::SetButtonState(int index, int state) {
    {
        std::lock_guard lock(mutex_);
        if (!IsValidIndex(index)) return false;
        ToolBarButton& button = buttons_[static_cast<size_t>(index)];
        if (state < 0 || state >= button.stateCount) return false;
        button.state = state;
    }
    RepaintButtonFromAnyThread(index);
    return true;
}

void ToolBar::SetSunkenBorder(bool sunken) {
    {
        std::lock_guard lock(mutex_);
        sunkenBorder_ = sunken;
    }
    // A negative index stands for the whole bar, which the border surrounds.
    RepaintButtonFromAnyThread(-1);
}

void ToolBar::SetRaisedButtons(bool raised) {
    {
        std::lock_guard lock(mutex_);
        flat_ = !raised;
    }
    RepaintButtonFromAnyThread(-1);
}

std::vector<ToolBarButton> ToolBar::Buttons() const {
    // The copy lets callers look through the buttons without the lock. Its pixmaps share their
    // pixels with the originals, so no picture is duplicated.
    std::lock_guard lock(mutex_);
    return buttons_;
}

int ToolBar::ButtonCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(buttons_.size());
}

ToolBarButton ToolBar::Button(int index) const {
    std::lock_guard lock(mutex_);
    return IsValidIndex(index) ? buttons_[static_cast<size_t>(index)] : ToolBarButton{};
}

bool ToolBar::HoldsMouse() const {
    std::lock_guard lock(mutex_);
    return holdsMouse_;
}

bool ToolBar::IsValidIndex(int index) const {
    return index >= 0 && static_cast<size_t>(index) < buttons_.size();
}

// Indexes out of range are passed over, so callers may hand in -1 for no chosen button. update()
// only schedules a paint, so paintEvent does not run while the lock is held here.
void ToolBar::RepaintButtons(const std::vector<int>& indexes) {
    std::lock_guard lock(mutex_);
    for (int index : indexes)
        if (IsValidIndex(index)) update(buttons_[static_cast<size_t>(index)].rect.ToQRect());
}

// Widgets may only be touched on their own thread: from a worker the repaint is queued.
void ToolBar::RepaintButtonFromAnyThread(int index) {
    auto repaint = [this, index] {
        if (index < 0)
            update();
        else
            RepaintButtons({index});
        // The change may have enabled the first button or disabled the last, which decides whether
        // Tab stops at the bar.
        FollowEnabledButtons();
    };
    // On the bar's thread the repaint is requested before the setter returns. A queued call has
    // the bar as its context object, so Qt drops it if the bar is destroyed first.
    if (QThread::currentThread() == thread())
        repaint();
    else
        QMetaObject::invokeMethod(this, repaint, Qt::QueuedConnection);
}

void ToolBar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The pictures' dark strokes follow the palette: the next paint draws them anew.
    if (event->type() == QEvent::PaletteChange) {
        std::lock_guard lock(mutex_);
        // No screen has a ratio of 0, so the comparison in paintEvent is bound to fail and every
        // button's pictures are drawn again.
        iconsRatio_ = 0;
        update();
    }
}

void ToolBar::DrawIcons(ToolBarButton& button, qreal ratio) const {
    const QSize size(button.iconWidth, button.iconHeight);
    for (size_t state = 0; state < button.icons.size(); ++state)
        for (size_t icon = 0; icon < button.icons[state].size(); ++icon) {
            // Id 0 means no picture: it leaves a null pixmap, which paintEvent skips.
            const int id = button.pictureIds[state][icon];
            button.icons[state][icon] = id != 0 ? ResourcePicture(id, size, ratio) : QPixmap();
        }
}

void ToolBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The bar's buttons are flat: they stand on the window's face.
    const QColor face = SystemColorOf(SystemColor::WindowFace);
    painter.fillRect(event->rect(), face);
    // Held to the end of the paint, so that a setter on another thread cannot change a button
    // halfway. Nothing below may call a method that locks mutex_, such as Button().
    std::lock_guard lock(mutex_);
    // On a screen of another device pixel ratio (the window moved, or the first paint) the
    // pictures are drawn anew for it: enlarged, the small ones would be blurred.
    if (devicePixelRatioF() != iconsRatio_) {
        iconsRatio_ = devicePixelRatioF();
        for (ToolBarButton& button : buttons_)
            DrawIcons(button, iconsRatio_);
    }
    for (const ToolBarButton& button : buttons_) {
        painter.fillRect(button.rect.ToQRect(), face);
        const IconPlacement placement = IconToDraw(button);
        const QPixmap& picture = button.Icon(placement.icon);
        if (!picture.isNull()) painter.drawPixmap(placement.topLeft, picture);
        // The frames follow the picture and so lie over it where they meet.
        for (const ButtonFrame& frame : FramesToDraw(button, flat_))
            ControlPainter::EdgeFrame(painter, Inset(button.rect, frame.inset).ToQRect(),
                                      frame.topLeft, frame.bottomRight);
    }
    if (hasFocus() && IsValidIndex(focusedButton_))
        ControlPainter::FocusFrame(
            painter, *this, Inset(buttons_[static_cast<size_t>(focusedButton_)].rect, 3).ToQRect());
    // Painted last, so that no button's background covers the border.
    if (sunkenBorder_) ControlPainter::SunkenDoubleFrame(painter, rect());
}

// Serves moves, leaving and the end of a release alike; leaving counts as a move to a point on no
// button. The outcome outlives the locked block because RepaintButtons locks for itself.
void ToolBar::HandleMove(QPoint point) {
    MouseOutcome outcome;
    {
        std::lock_guard lock(mutex_);
        outcome = PointerMoved(buttons_, point);
        holdsMouse_ = outcome.capture;
    }
    RepaintButtons(outcome.repaint);
}

void ToolBar::mouseMoveEvent(QMouseEvent* event) {
    HandleMove(event->position().toPoint());
    event->accept();
}

// Qt tells the bar when the pointer leaves it; that is where the hover ends.
void ToolBar::leaveEvent(QEvent* event) {
    HandleMove(kOutside);
    QWidget::leaveEvent(event);
}

void ToolBar::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    if (parentWidget() != nullptr) parentWidget()->window()->activateWindow();
    MouseOutcome outcome;
    {
        std::lock_guard lock(mutex_);
        outcome = LeftPressed(buttons_, event->position().toPoint());
        holdsMouse_ = outcome.capture;
    }
    RepaintButtons(outcome.repaint);
}

void ToolBar::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    MouseOutcome released;
    {
        std::lock_guard lock(mutex_);
        released = LeftReleased(buttons_);
    }
    RepaintButtons(released.repaint);
    // The receiver may change the bar or close the window: send without holding the lock and
    // stop if the bar went away.
    const QPointer<ToolBar> alive(this);
    // The messages are in a local outcome, so a receiver that changes the buttons does not disturb
    // this loop.
    for (int message : released.messages) {
        SendPrivateMessage(parentWidget(), message, static_cast<uintptr_t>(message), 0);
        if (alive.isNull()) return;
    }
    // Tests the pointer's place afresh, since the messages may have changed the buttons, and
    // brings holdsMouse_ up to date, which the release above leaves as it was.
    HandleMove(event->position().toPoint());
}

bool ToolBar::PressButton(int index) {
    // A copy, so no lock is held during the synchronous send. The receiver may delete the bar, so
    // no member may be used after it.
    const ToolBarButton button = Button(index);
    if (button.message == 0 || button.disabled || parentWidget() == nullptr) return false;
    SendPrivateMessage(parentWidget(), button.message, static_cast<uintptr_t>(button.message), 0);
    return true;
}

void ToolBar::FocusButton(int index) {
    const int previous = focusedButton_;
    focusedButton_ = index;
    // The previous button loses the focus frame and the new one gains it, so both need painting.
    RepaintButtons({previous, index});
    if (index < 0 || !hasFocus()) return;
    // A screen reader follows the chosen button as it follows a focused widget.
    QAccessibleEvent focus(this, QAccessible::Focus);
    // The child number is the button's index, the same one MakePart receives in ToolBarAccessible.
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
}

void ToolBar::keyPressEvent(QKeyEvent* event) {
    const std::vector<ToolBarButton> buttons = Buttons();
    // -2 marks a key the bar does not handle. Any other negative value comes from a search that
    // found no enabled button: the key is then accepted, but the choice stays.
    int next = -2;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            next = NextEnabledButton(buttons, focusedButton_, -1);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            next = NextEnabledButton(buttons, focusedButton_, +1);
            break;
        case Qt::Key_Home:
            // Starting from no button, a forward search finds the first enabled one and, for End,
            // a backward search the last.
            next = NextEnabledButton(buttons, -1, +1);
            break;
        case Qt::Key_End:
            next = NextEnabledButton(buttons, -1, -1);
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Ctrl+Enter, for instance, leaves next at -2 and so goes on to the base class.
            if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
            event->accept();
            PressButton(focusedButton_);
            return;
        default:
            break;
    }
    if (next == -2) {
        QWidget::keyPressEvent(event);  // the parent may take it
        return;
    }
    event->accept();
    if (next >= 0) FocusButton(next);
}

void ToolBar::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    const std::vector<ToolBarButton> buttons = Buttons();
    const bool usable = focusedButton_ >= 0 && focusedButton_ < static_cast<int>(buttons.size()) &&
                        !buttons[static_cast<size_t>(focusedButton_)].disabled;
    // Returning to the bar keeps the earlier choice if that button is still enabled, else takes
    // the first enabled one. Even an unchanged choice goes through FocusButton, which paints the
    // frame and tells screen readers.
    FocusButton(usable ? focusedButton_ : NextEnabledButton(buttons, -1, +1));
}

void ToolBar::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // The choice itself is kept for the next time the focus comes; only its frame disappears.
    RepaintButtons({focusedButton_});
}

void ToolBar::FollowEnabledButtons() {
    const std::vector<ToolBarButton> buttons = Buttons();
    const bool anyEnabled = NextEnabledButton(buttons, -1, +1) >= 0;
    setFocusPolicy(anyEnabled ? Qt::TabFocus : Qt::NoFocus);
    // A new focus policy does not take the focus from a widget that already has it, so it is moved
    // on explicitly.
    if (!anyEnabled && hasFocus()) {
        focusNextChild();
        return;
    }
    // A chosen button that becomes disabled while the bar has the focus hands the choice to the
    // first enabled one. Without the focus nothing moves yet, as focusInEvent makes the same
    // check.
    if (focusedButton_ >= 0 && focusedButton_ < static_cast<int>(buttons.size()) &&
        buttons[static_cast<size_t>(focusedButton_)].disabled && hasFocus())
        FocusButton(NextEnabledButton(buttons, -1, +1));
}

}  // namespace mondaro
