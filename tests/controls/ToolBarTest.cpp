/*
 * Drives a tool bar with made-up mouse, key and accessibility events and checks what its window
 * receives, what state its buttons are in and what it paints. The bar sends its messages to a
 * MessageSink, which records them in order; Play() turns a short script into mouse events
 * delivered at once, so results can be read on the next line. The rules for hover, pictures,
 * frames and keyboard order are also tested alone on plain ToolBarButton values. Painting tests
 * compare a grabbed bar with the expected picture drawn on the same face colour.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <thread>
#include <vector>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include "ControlsTests.h"

#include "MessageSink.h"
#include "Messages.h"
#include "SystemColors.h"
#include "ToolBar.h"
#include "ToolBarPictures.h"
#include "ToolBarRules.h"
#include "ToolBarSetup.h"
#include "ToolTipWindow.h"

using namespace mondaro;
using namespace testing_support;

namespace {

constexpr int kFirstMessage = WM_USER + 40;
constexpr int kSecondMessage = WM_USER + 41;

// Two neighbouring 33-pixel buttons on a 200 x 33 bar.
struct TwoButtonBar {
    // Declared before the bar, whose initialiser takes its address: members are built in this
    // order.
    MessageSink window;
    ToolBar* bar = new ToolBar(&window);
    TwoButtonBar() {
        bar->setGeometry(0, 0, 200, 33);
        // Edges are left, top, right, bottom, and the right edge lies outside: this button covers
        // x 0 to 32, the next starts at 33. From x = 66 on the bar is empty, which the tests use
        // as the place beside the buttons.
        bar->AddButton({0, 0, 33, 33}, 32, 32, kPictureSwap, kPictureSwap + 1, kPictureSwap,
                       kFirstMessage);
        bar->AddButton({33, 0, 66, 33}, 32, 32, kPictureHelp, kPictureHelp + 1, kPictureHelp,
                       kSecondMessage);
    }
};

// Sends the event straight to the widget, so its handler has run when this returns and the window
// need not be shown. y stays at 10, within the buttons' height. The held buttons are those after
// the event: the left one for a press, none for a release.
void SendMouse(QWidget* widget, QEvent::Type type, int x, Qt::MouseButtons held) {
    const QPointF point(x, 10);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, widget->mapToGlobal(point), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Plays steps such as "p10 m50 r50" (press, move, release at x).
void Play(QWidget* bar, const QString& steps) {
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        // In "p10" the first letter picks the event and the rest is x. Empty parts are skipped, so
        // step[0] exists.
        const int x = step.mid(1).toInt();
        switch (step[0].toLatin1()) {
            case 'p':
                SendMouse(bar, QEvent::MouseButtonPress, x, Qt::LeftButton);
                break;
            case 'm':
                SendMouse(bar, QEvent::MouseMove, x, Qt::LeftButton);
                break;
            // A move with no button held, as opposed to the drag of 'm'.
            case 'h':
                SendMouse(bar, QEvent::MouseMove, x, Qt::NoButton);
                break;
            case 'r':
                SendMouse(bar, QEvent::MouseButtonRelease, x, Qt::NoButton);
                break;
        }
    }
}

// What the bar should show for a picture drawn on the button face at `at`.
QImage PictureOnFace(const QPixmap& picture, QSize size, QPoint at) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(SystemColorOf(SystemColor::ButtonFace));
    QPainter painter(&image);
    painter.drawPixmap(at, picture);
    return image;
}

// Compares colours without alpha. Both edges of the area count, as QRect(0, 0, 32, 32) ends at 31,
// and the area must lie within both images.
bool SameArea(const QImage& a, const QImage& b, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixelColor(x, y).rgb() != b.pixelColor(x, y).rgb()) return false;
    return true;
}

QImage Grab(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

// Lets the test columns and QFETCH carry a vector of messages; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(std::vector<int>)

class ToolBarTest : public QObject {
    Q_OBJECT

private slots:
    // The holdsMouse column tells whether the bar still keeps the mouse after the last step: it
    // does when the pointer ends over an enabled button, whether a message was sent or not.
    void pressMoveRelease_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("disableFirst");
        QTest::addColumn<std::vector<int>>("sent");
        QTest::addColumn<bool>("holdsMouse");
        QTest::newRow("release inside sends")
            << "p10 r10" << false << std::vector<int>{kFirstMessage} << true;
        QTest::newRow("moving inside still sends")
            << "p10 m20 r20" << false << std::vector<int>{kFirstMessage} << true;
        QTest::newRow("release outside sends nothing")
            << "p10 m150 r150" << false << std::vector<int>{} << false;
        // Leaving the button at x = 150 drops the press, so the return to x = 10 is a mere hover
        // and the release finds nothing pressed.
        QTest::newRow("coming back sends nothing")
            << "p10 m150 m10 r10" << false << std::vector<int>{} << true;
        // x = 40 lies in the second button, which was not pressed: it becomes hovered and keeps
        // the mouse, but sends nothing.
        QTest::newRow("release on the neighbour sends nothing")
            << "p10 m40 r40" << false << std::vector<int>{} << true;
        QTest::newRow("press beside the buttons")
            << "p150 m10 r10" << false << std::vector<int>{} << true;
        QTest::newRow("disabled button ignores the press")
            << "h10 p10 r10" << true << std::vector<int>{} << false;
        QTest::newRow("second button sends its own message")
            << "h40 p40 r40" << false << std::vector<int>{kSecondMessage} << true;
    }

    void pressMoveRelease() {
        QFETCH(QString, steps);
        QFETCH(bool, disableFirst);
        QFETCH(std::vector<int>, sent);
        QFETCH(bool, holdsMouse);
        TwoButtonBar fixture;
        if (disableFirst) fixture.bar->SetButtonDisabled(0, true);
        Play(fixture.bar, steps);
        QCOMPARE(fixture.window.Messages(), sent);
        for (const auto& received : fixture.window.received) {
            QCOMPARE(received.wParam, uintptr_t(received.message));
            QCOMPARE(received.lParam, intptr_t(0));
        }
        QCOMPARE(fixture.bar->HoldsMouse(), holdsMouse);
        QVERIFY(!fixture.bar->Button(0).pressed && !fixture.bar->Button(1).pressed);
    }

    void hoverMovesFromButtonToButtonAndEndsWhenThePointerLeaves() {
        TwoButtonBar fixture;
        // Copies of the buttons, so the calls of PointerMoved() test the rule by itself and leave
        // the bar without a hover.
        std::vector<ToolBarButton> buttons{fixture.bar->Button(0), fixture.bar->Button(1)};
        MouseOutcome first = PointerMoved(buttons, {10, 5});
        QCOMPARE(first.repaint, std::vector<int>{0});
        QVERIFY(first.capture);
        MouseOutcome next = PointerMoved(buttons, {33, 5});  // right edge of 0 is outside it
        QCOMPARE(next.repaint, (std::vector<int>{0, 1}));
        QVERIFY(!buttons[0].hovered && buttons[1].hovered);
        QCOMPARE(PointerMoved(buttons, {34, 5}).repaint, std::vector<int>{});

        Play(fixture.bar, "h10");
        QVERIFY(fixture.bar->Button(0).hovered && fixture.bar->HoldsMouse());
        // The pointer can leave the widget without a last move outside the button; the Leave event
        // has to end both the hover and the hold on the mouse.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(fixture.bar, &leave);
        QVERIFY(!fixture.bar->Button(0).hovered);
        QVERIFY(!fixture.bar->HoldsMouse());
    }

    void aButtonDisabledUnderThePointerLosesHoverAndPress() {
        TwoButtonBar fixture;
        Play(fixture.bar, "h10 p10");
        QVERIFY(fixture.bar->SetButtonDisabled(0, true));
        // The release comes after the button went off and must not complete the click begun before
        // it.
        Play(fixture.bar, "r10");
        QVERIFY(fixture.window.received.empty());
        QVERIFY(!fixture.bar->Button(0).hovered);
        QCOMPARE(IconToDraw(fixture.bar->Button(0)).icon, ButtonIcon::Disabled);
        QVERIFY(FramesToDraw(fixture.bar->Button(0), true).empty());
    }

    // Assistive technology sees one named button per button, disabled as drawn, pressed by the
    // message a click sends.
    void buttonsAreNamedAndPressableForAssistiveTechnology() {
        TwoButtonBar two;
        two.window.show();
        QVERIFY(two.bar->SetButtonName(0, QStringLiteral("Αλλαγή κατεύθυνσης")));
        QVERIFY(two.bar->SetButtonName(1, QStringLiteral("Help")));
        QVERIFY(!two.bar->SetButtonName(2, QStringLiteral("none")));
        two.bar->SetButtonDisabled(1, true);
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(two.bar);
        QVERIFY(bar != nullptr);
        QCOMPARE(bar->role(), QAccessible::ToolBar);
        QCOMPARE(bar->childCount(), 2);
        QAccessibleInterface* first = bar->child(0);
        QAccessibleInterface* second = bar->child(1);
        QVERIFY(first && second);
        QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Αλλαγή κατεύθυνσης"));
        QCOMPARE(first->role(), QAccessible::Button);
        QCOMPARE(bar->indexOfChild(second), 1);
        QVERIFY(!first->state().disabled);
        QVERIFY(second->state().disabled);
        // childAt() takes screen coordinates; x = 40 on the bar falls in the second button, 33 to
        // 65.
        QCOMPARE(bar->childAt(two.bar->mapToGlobal(QPoint(40, 10)).x(),
                              two.bar->mapToGlobal(QPoint(40, 10)).y()),
                 second);

        QAccessibleActionInterface* press = first->actionInterface();
        QVERIFY(press != nullptr);
        press->doAction(QAccessibleActionInterface::pressAction());
        // The second button is disabled, so its action must add nothing to the messages checked
        // next.
        second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(two.window.Messages(), (std::vector<int>{kFirstMessage}));
    }

    // The bar is one Tab stop between two fields: the arrows choose among its enabled buttons,
    // Space and Enter press the chosen one, and a bar without an enabled button is no stop.
    void keyboardChoosesAndPressesTheEnabledButtons() {
        TwoButtonBar two;
        two.bar->AddButton({66, 0, 99, 33}, 32, 32, kPictureAbout, kPictureAbout + 1, kPictureAbout,
                           kSecondMessage + 1);
        auto* before = new QLineEdit(&two.window);
        auto* after = new QLineEdit(&two.window);
        before->move(0, 40);
        after->move(0, 80);
        QWidget::setTabOrder(before, two.bar);
        QWidget::setTabOrder(two.bar, after);
        two.bar->SetButtonDisabled(1, true);
        two.window.show();
        // The focus checks need an active window; without the wait, the Tab steps would depend on
        // timing.
        QApplication::setActiveWindow(&two.window);
        QVERIFY(QTest::qWaitForWindowActive(&two.window));
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(two.bar->hasFocus());
        QCOMPARE(two.bar->FocusedButton(), 0);
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(two.bar);
        QCOMPARE(bar->focusChild(), bar->child(0));
        QVERIFY(bar->child(0)->state().focused);
        QTest::keyClick(two.bar, Qt::Key_Right);  // over the disabled button
        QCOMPARE(two.bar->FocusedButton(), 2);
        QTest::keyClick(two.bar, Qt::Key_Right);  // no further, no wrap
        QCOMPARE(two.bar->FocusedButton(), 2);
        QTest::keyClick(two.bar, Qt::Key_Return);
        // Home goes back to the first button, so Space presses button 0 after Return pressed
        // button 2; the messages must come in that order.
        QTest::keyClick(two.bar, Qt::Key_Home);
        QTest::keyClick(two.bar, Qt::Key_Space);
        QCOMPARE(two.window.Messages(), (std::vector<int>{kSecondMessage + 1, kFirstMessage}));
        QTest::keyClick(two.bar, Qt::Key_Tab);
        QVERIFY(after->hasFocus());

        // Without an enabled button Tab goes past the bar, and the focus leaves one whose last
        // button goes off under it.
        two.bar->SetButtonDisabled(0, true);
        QTest::keyClick(after, Qt::Key_Backtab);
        // Button 2 is now the sole enabled one, which keeps the bar a Tab stop and makes it the
        // one chosen on entry.
        QCOMPARE(QApplication::focusWidget(), two.bar);
        QCOMPARE(two.bar->FocusedButton(), 2);
        two.bar->SetButtonDisabled(2, true);
        QVERIFY(!two.bar->hasFocus());
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(after->hasFocus());
    }

    // The columns from and next are indexes in creation order; step is 1 for right and -1 for
    // left. A from of -1, or of 3 with three buttons, means no start: the search then begins at
    // the end the step leads away from. A next of -1 means none was found.
    void nextEnabledButton_data() {
        // One letter a button, in creation order: d disabled, e enabled; `lefts` places them.
        QTest::addColumn<QString>("disabled");
        QTest::addColumn<QList<int>>("lefts");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("next");
        const QList<int> inRow = {0, 33, 66};
        // The top bar's language buttons: source at 0, target at 66, swap between them at 33.
        const QList<int> swapBetween = {0, 66, 33};
        QTest::newRow("leftmost from none") << "dee" << inRow << -1 << 1 << 1;
        QTest::newRow("rightmost from none") << "eed" << inRow << -1 << -1 << 1;
        QTest::newRow("over a disabled one") << "ede" << inRow << 0 << 1 << 2;
        QTest::newRow("none to the right") << "eed" << inRow << 1 << 1 << -1;
        QTest::newRow("none to the left") << "dee" << inRow << 1 << -1 << -1;
        QTest::newRow("all disabled") << "ddd" << inRow << -1 << 1 << -1;
        QTest::newRow("no buttons") << "" << QList<int>{} << -1 << 1 << -1;
        // Position counts, not index: the order on the bar is 0, 2, 1, so right of button 0 comes
        // button 2 and the rightmost is button 1.
        QTest::newRow("source, then swap") << "eee" << swapBetween << 0 << 1 << 2;
        QTest::newRow("swap, then target") << "eee" << swapBetween << 2 << 1 << 1;
        QTest::newRow("target, back to swap") << "eee" << swapBetween << 1 << -1 << 2;
        QTest::newRow("rightmost is target") << "eee" << swapBetween << 3 << -1 << 1;
    }
    void nextEnabledButton() {
        QFETCH(QString, disabled);
        QFETCH(QList<int>, lefts);
        QFETCH(int, from);
        QFETCH(int, step);
        QFETCH(int, next);
        std::vector<ToolBarButton> buttons(static_cast<size_t>(disabled.size()));
        for (int i = 0; i < disabled.size(); ++i) {
            buttons[static_cast<size_t>(i)].disabled = disabled[i] == 'd';
            buttons[static_cast<size_t>(i)].rect = {lefts[i], 0, lefts[i] + 33, 33};
        }
        QCOMPARE(NextEnabledButton(buttons, from, step), next);
    }

    void settersRefuseInvalidIndexesAndStates() {
        TwoButtonBar fixture;
        ToolBar& bar = *fixture.bar;
        // Gives the bar a third button, index 2, with the states 0 and 1, so 3 is the first index
        // past the end.
        bar.AddTwoStateButton({66, 0, 99, 33}, 32, 32, kPictureEnglish, kPictureGreek, 1);
        for (int index : {-1, 3, 100}) {
            QVERIFY(!bar.SetButtonDisabled(index, true));
            QVERIFY(!bar.SetButtonLatched(index, true));
            QVERIFY(!bar.SetButtonState(index, 0));
        }
        QVERIFY(!bar.SetButtonState(2, 2));
        QVERIFY(!bar.SetButtonState(2, -1));
        QVERIFY(!bar.SetButtonState(0, 1));  // single-state
        QCOMPARE(bar.Button(2).state, 0);
        QCOMPARE(bar.Button(0).state, 0);
        QVERIFY(bar.SetButtonState(0, 0));
        QVERIFY(bar.SetButtonState(2, 1));
        QCOMPARE(bar.Button(2).state, 1);

        // Latched and disabled exclude each other: the setter called last with true clears the
        // other flag. Unlatching does not bring the earlier disabled state back.
        QVERIFY(bar.SetButtonLatched(1, true));
        QVERIFY(bar.SetButtonDisabled(1, true));
        QVERIFY(bar.Button(1).disabled && !bar.Button(1).latched);
        QVERIFY(bar.SetButtonLatched(1, true));
        QVERIFY(!bar.Button(1).disabled && bar.Button(1).latched);
        QVERIFY(bar.SetButtonLatched(1, false));
        QVERIFY(!bar.Button(1).disabled && !bar.Button(1).latched);
    }

    void pictureChoice_data() {
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("latched");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("shift");
        // The hot picture serves hover, press and latch alike; a press also shifts it one pixel
        // right and down.
        QTest::newRow("resting") << false << false << false << false << int(ButtonIcon::Normal)
                                 << 0;
        QTest::newRow("hovered") << true << false << false << false << int(ButtonIcon::Hot) << 0;
        QTest::newRow("pressed") << true << true << false << false << int(ButtonIcon::Hot) << 1;
        QTest::newRow("latched") << false << false << true << false << int(ButtonIcon::Hot) << 0;
        QTest::newRow("disabled") << false << false << false << true << int(ButtonIcon::Disabled)
                                  << 0;
    }

    void pictureChoice() {
        QFETCH(bool, hovered);
        QFETCH(bool, pressed);
        QFETCH(bool, latched);
        QFETCH(bool, disabled);
        QFETCH(int, icon);
        QFETCH(int, shift);
        ToolBarButton button;
        // A corner away from 0, 0 shows that the place comes from the button: pressed, the picture
        // goes to 41, 4.
        button.rect = {40, 3, 73, 36};
        button.hovered = hovered;
        button.pressed = pressed;
        button.latched = latched;
        button.disabled = disabled;
        const IconPlacement placement = IconToDraw(button);
        QCOMPARE(int(placement.icon), icon);
        QCOMPARE(placement.topLeft, QPoint(40 + shift, 3 + shift));
    }

    void framesFollowFlatnessHoverAndPress() {
        ToolBarButton button;
        using F = ButtonFrame;
        // The first colour is for the top left, the second for the bottom right, as the corner
        // pixels of the pressed button in the painting test below show.
        const F raisedOuter{0, SystemColor::Light3D, SystemColor::DarkShadow3D};
        const F raisedInner{1, SystemColor::ButtonHighlight, SystemColor::ButtonShadow};
        QVERIFY(FramesToDraw(button, true).empty());
        // The second argument tells whether the button is flat: a flat one has no frame until
        // hovered, one that is not flat is raised at rest too, and hovering changes nothing.
        QCOMPARE(FramesToDraw(button, false), (std::vector<F>{raisedOuter, raisedInner}));
        button.hovered = true;
        QCOMPARE(FramesToDraw(button, true),
                 (std::vector<F>{{0, SystemColor::ButtonHighlight, SystemColor::DarkShadow3D}}));
        QCOMPARE(FramesToDraw(button, false), (std::vector<F>{raisedOuter, raisedInner}));
        // Pressing a flat button swaps its two colours, which makes it look sunken; otherwise the
        // outer frame stays and the inner one gives way to a plain shadow.
        button.pressed = true;
        QCOMPARE(FramesToDraw(button, true),
                 (std::vector<F>{{0, SystemColor::DarkShadow3D, SystemColor::ButtonHighlight}}));
        QCOMPARE(FramesToDraw(button, false),
                 (std::vector<F>{raisedOuter,
                                 {0, SystemColor::ButtonShadow, SystemColor::ButtonShadow}}));
    }

    void paintsThePictureOfItsStateAndLook() {
        MessageSink window;
        ToolBar bar(&window);
        bar.setGeometry(0, 0, 99, 33);
        bar.AddTwoStateButton({0, 0, 33, 33}, 32, 32, kPictureEnglish, kPictureGreek, 1);
        const QRect icon(0, 0, 32, 32);
        auto expect = [&](int id, QPoint at = {0, 0}) {
            return PictureOnFace(ResourcePicture(id, {32, 32}), bar.size(), at);
        };
        QVERIFY(SameArea(Grab(&bar), expect(kPictureEnglish), icon));
        // The settings build on each other from here: the state stays 1, so latched shows the
        // number after the Greek picture and disabled the one after that.
        bar.SetButtonState(0, 1);
        QVERIFY(SameArea(Grab(&bar), expect(kPictureGreek), icon));
        bar.SetButtonLatched(0, true);
        QVERIFY(SameArea(Grab(&bar), expect(kPictureGreek + 1), icon));
        bar.SetButtonDisabled(0, true);
        Play(&bar, "h10");  // under the pointer it stays disabled, without a frame
        const QImage disabled = Grab(&bar);
        // 33 x 33 is one pixel more than the picture each way, so a frame at the button's edge
        // would be noticed.
        QVERIFY(SameArea(disabled, expect(kPictureGreek + 2), QRect(0, 0, 33, 33)));
        bar.SetButtonDisabled(0, false);
        Play(&bar, "h10 p10");
        const QImage pressed = Grab(&bar);
        QVERIFY(SameArea(pressed, expect(kPictureGreek + 1, {1, 1}), QRect(1, 1, 31, 31)));
        QCOMPARE(pressed.pixel(0, 0), SystemColorOf(SystemColor::DarkShadow3D).rgb());
        QCOMPARE(pressed.pixel(32, 32), SystemColorOf(SystemColor::ButtonHighlight).rgb());
    }

    void sunkenBorderFramesTheBar() {
        MessageSink window;
        ToolBar bar(&window);
        // A width of 20 makes the bar 21 high, so its last pixel is 19, 20 and the inner ring ends
        // at 18, 19.
        BuildSearchToolBar(bar, 20);
        const QImage image = Grab(&bar);
        QCOMPARE(image.pixel(0, 0), SystemColorOf(SystemColor::ButtonShadow).rgb());
        QCOMPARE(image.pixel(1, 1), SystemColorOf(SystemColor::DarkShadow3D).rgb());
        QCOMPARE(image.pixel(19, 20), SystemColorOf(SystemColor::ButtonHighlight).rgb());
        QCOMPARE(image.pixel(18, 19), SystemColorOf(SystemColor::Light3D).rgb());
    }

    void settersMayBeCalledFromAWorker() {
        TwoButtonBar fixture;
        ToolBar* bar = fixture.bar;
        std::thread worker([bar] {
            for (int round = 0; round < 500; ++round) {
                bar->SetButtonDisabled(0, round % 2 == 0);
                bar->SetButtonLatched(1, round % 2 == 0);
            }
            // These last two calls settle the state checked after the join, whatever the loop left
            // behind.
            bar->SetButtonDisabled(0, false);
            bar->SetButtonDisabled(1, true);
        });
        for (int round = 0; round < 200; ++round) {
            Play(bar, round % 2 ? "h10" : "h40");
            bar->grab();
            QCoreApplication::processEvents();
        }
        // A std::thread still joinable when destroyed ends the program, and the buttons' state is
        // final once the worker is done. Events still waiting are handled after that, before the
        // checks.
        worker.join();
        QCoreApplication::processEvents();
        QVERIFY(!bar->Button(0).disabled);
        QVERIFY(bar->Button(1).disabled && !bar->Button(1).latched);
    }

    void topToolBarFollowsTheWindowLayout() {
        MessageSink window;
        ToolBar bar(&window);
        bar.setGeometry(10, 10, 400, 33);
        BuildTopToolBar(bar);
        const int w = 400;
        // In the order the buttons are added: source, target, then the swap button between them at
        // 33. The other five hang on the right edge: with w = 400 the first of them covers x 235
        // to 267. The bar's own place, 10, 10, does not enter, as the edges are relative to the
        // bar.
        const EdgeRect rects[] = {{0, 0, 33, 33},           {66, 0, 99, 33},
                                  {33, 0, 66, 33},          {w - 165, 0, w - 132, 33},
                                  {w - 132, 0, w - 99, 33}, {w - 99, 0, w - 66, 33},
                                  {w - 66, 0, w - 33, 33},  {w - 33, 0, w, 33}};
        const int messages[] = {
            UM_SOURCE_BUTTON,     UM_TARGET_BUTTON, UM_SWAP_BUTTON, UM_TOGGLE_PANEL,
            UM_TOGGLE_PROPERTIES, UM_HELP,          UM_ABOUT,       WM_CLOSE};
        QCOMPARE(bar.ButtonCount(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(bar.Button(i).rect, rects[i]);
            QCOMPARE(bar.Button(i).message, messages[i]);
            QCOMPARE(bar.Button(i).stateCount, i < 2 ? 2 : 1);
            QVERIFY(!bar.Button(i).Icon(ButtonIcon::Hot).isNull());
        }
        // The first index is the state, the second the look: state 1 of the source button shows
        // the Greek picture at rest.
        QCOMPARE(bar.Button(0).icons[1][0].toImage(),
                 ResourcePicture(kPictureGreek, {32, 32}).toImage());
        QCOMPARE(bar.Button(3).Icon(ButtonIcon::Disabled).toImage(),
                 bar.Button(3).Icon(ButtonIcon::Normal).toImage());

        // x = 390 lies in the last button, 367 to 399, whose WM_CLOSE is the number 16.
        Play(&bar, QString("h%1 p%1 r%1").arg(w - 10));
        QCOMPARE(window.received.size(), size_t(1));
        QCOMPARE(window.received[0].message, 16);
        QCOMPARE(window.received[0].wParam, uintptr_t(16));
    }

    void searchAndStopBars() {
        MessageSink window;
        ToolBar search(&window);
        search.move(30, 40);
        BuildSearchToolBar(search, 21);
        // The bar takes its height from the width, 21 giving 22, and keeps its position. A border
        // of 2 all round puts the button's right edge at 21 - 2 = 19 and its bottom at 22 - 2 =
        // 20.
        QCOMPARE(search.geometry(), QRect(30, 40, 21, 22));
        QCOMPARE(search.Button(0).rect, (EdgeRect{2, 2, 19, 20}));
        QCOMPARE(search.Button(0).message, UM_START_QUERY);
        QVERIFY(search.Button(0).Icon(ButtonIcon::Disabled).toImage() !=
                search.Button(0).Icon(ButtonIcon::Normal).toImage());

        ToolBar stop(&window);
        BuildStopBar(stop);
        QCOMPARE(stop.Button(0).rect, (EdgeRect{0, 0, 16, 16}));
        QVERIFY(stop.Button(0).disabled);
        QCOMPARE(stop.Button(0).Icon(ButtonIcon::Normal).size(), QSize(16, 16));
        // Latching also enables the button, which starts disabled; without it the click below
        // would send nothing.
        QVERIFY(stop.SetButtonLatched(0, true));  // a search starts
        Play(&stop, "h8 p8 r8");
        QCOMPARE(window.Messages(), std::vector<int>{UM_STOP_SEARCH});
    }

    void topToolBarTips() {
        MessageSink window;
        ToolBar bar(&window);
        ToolTipWindow tips(&bar);
        AddTopToolBarTips(tips, 400);
        QCOMPARE(tips.ToolCount(), 9);
        // There is one tool more than the top bar has buttons, and tool 0 is the extra one: its
        // area is empty.
        QCOMPARE(tips.Tool(0).rect, EdgeRect{});
        QCOMPARE(tips.Tool(1).rect, (EdgeRect{0, 0, 33, 32}));
        QCOMPARE(tips.Tool(3).text, QString("Target language"));
        // Tool 4 starts at 400 - 165 = 235, as the panel button of the top bar does, so a change
        // to the layout has to reach both.
        QCOMPARE(tips.Tool(4).rect, (EdgeRect{235, 0, 268, 33}));
        QCOMPARE(tips.Tool(7).text, QString("About..."));
        QCOMPARE(tips.Tool(8).rect, (EdgeRect{367, 0, 400, 33}));
        QCOMPARE(tips.Tool(8).text, QString("Exit"));
    }
};

int RunToolBarTest(int argc, char** argv) {
    ToolBarTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ToolBarTest.moc"
