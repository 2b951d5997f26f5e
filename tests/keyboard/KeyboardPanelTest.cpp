#include "KeyboardPanel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include "FakeKeyboardServices.h"
#include "KeyboardTests.h"
#include "Language.h"
#include "PanelPictures.h"
#include "TypingWindow.h"

using namespace mondaro;

namespace {

// A panel of exactly the picture's size beside a focused text field.
struct PanelFixture {
    // Must stay above the panel: members are built in their order of declaration, and the panel is
    // constructed with these services.
    FakeKeyboardServices services;
    TypingWindow typing;
    KeyboardPanel* panel = new KeyboardPanel(services);

    // At the picture's own size of 240 x 80 the centre is (120, 40) and the picture starts at (0,
    // 0), so the tests can use picture coordinates as widget coordinates.
    PanelFixture() {
        panel->setFixedSize(kPanelPictureWidth, kPanelPictureHeight);
        panel->SetLanguages(kEnglish, kGreek);
        panel->FollowSourceLanguage(kEnglish, 1);
    }
    bool Show() { return typing.Show(panel); }
    // Goes by the panel's current centre, so clicks still land on the right key after a test has
    // made the panel wider.
    QPoint CentreOf(PanelKeyPosition key) const {
        return PanelKeyRect(key, panel->centre().x(), panel->centre().y()).center();
    }
    void Click(PanelKeyPosition key) {
        // Sends a press and a release at the same spot, which makes one complete key stroke.
        QTest::mouseClick(panel, Qt::LeftButton, {}, CentreOf(key));
    }
    QString Text() const { return typing.edit->text(); }
};

// Row and column both count from 0. Escape is {0, 0}, so the key 1 is {0, 1}.
constexpr PanelKeyPosition kA{2, 1};
constexpr PanelKeyPosition kQ{1, 1};
constexpr PanelKeyPosition kOne{0, 1};

}  // namespace

class KeyboardPanelTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test does not run this as a test; it calls it to fill the table from which hitTest then
    // fetches one row at a time.
    void hitTest_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        // Picture coordinates in a panel of 300 x 80 (the picture starts at x 30).
        QTest::newRow("Escape's left edge") << 30 << 0 << 0 << 0;
        // The rectangle of key 1 starts at x 20 in the picture, which is 50 here. The hit test
        // gives that first column of pixels to the key on the left, so 1 begins at 51.
        QTest::newRow("left edge of 1 is still Escape") << 50 << 0 << 0 << 0;
        QTest::newRow("just past it is 1") << 51 << 15 << 0 << 1;
        QTest::newRow("Backspace") << 269 << 5 << 0 << 13;
        QTest::newRow("A") << 70 << 40 << 2 << 1;
        QTest::newRow("Enter upper part") << 265 << 40 << 2 << 12;
        // Enter spans two rows and has a position in each: y 40 finds the upper part in row 2, y
        // 50 the lower part in row 3.
        QTest::newRow("Enter lower part") << 265 << 50 << 3 << 11;
        QTest::newRow("space") << 150 << 70 << 4 << 4;
        QTest::newRow("last pixel") << 269 << 79 << 4 << 8;
        // The picture covers x 30 to 269, so 29 and 270 are the nearest misses on either side.
        QTest::newRow("left of the picture") << 29 << 40 << -1 << 0;
        QTest::newRow("right of the picture") << 270 << 40 << -1 << 0;
    }
    void hitTest() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, row);
        QFETCH(int, column);
        const PanelKeyPosition key = PanelHitTest(x, y, 150, 40);
        QCOMPARE(key.row, row);
        // A row of -1 means that no key was hit, and the column is then left unchecked.
        if (row >= 0) QCOMPARE(key.column, column);
    }

    void keyRectanglesFollowTheTable() {
        // With the centre at half the picture's size the offset is zero. A panel 300 wide has its
        // centre at 150, which moves this rectangle from x 20 to x 50.
        QCOMPARE(PanelKeyRect({0, 1}, 120, 40), QRect(20, 1, 16, 15));
        QCOMPARE(PanelKeyRect(kPanelEnterUpper, 120, 40), QRect(228, 33, 11, 16));
        QCOMPARE(PanelKeyRect({4, 4}, 120, 40), QRect(84, 65, 83, 14));
    }

    void aKeyTypesOnReleaseNotOnPress() {
        PanelFixture f;
        QVERIFY(f.Show());
        QTest::mousePress(f.panel, Qt::LeftButton, {}, f.CentreOf(kA));
        QCOMPARE(f.Text(), QString());
        // Between press and release the key is remembered but nothing has been typed yet.
        QCOMPARE(f.panel->pressedKey(), kA);
        QTest::mouseRelease(f.panel, Qt::LeftButton, {}, f.CentreOf(kA));
        QCOMPARE(f.Text(), QString("a"));
        // The key-down and key-up went to the field too, and the panel never took the focus.
        QVERIFY(f.typing.edit->pressedKeys.contains(Qt::Key_A));
        // The field must keep the focus, since it is where the typed characters are meant to go.
        QCOMPARE(QApplication::focusWidget(), f.typing.edit);
    }

    void shiftIsOneShotAndCapsLockStays() {
        PanelFixture f;
        QVERIFY(f.Show());
        f.Click(kPanelShift);
        QVERIFY(f.panel->latches().shiftLatched);
        QCOMPARE(f.panel->pictureId(), kPictureEnglishUpper);
        f.Click(kA);
        f.Click(kA);
        // The first A uses up the latched Shift, so the second is small again.
        QCOMPARE(f.Text(), QString("Aa"));
        QVERIFY(!f.panel->latches().shiftLatched);

        f.Click(kPanelCapsLock);
        f.Click(kA);
        f.Click(kOne);
        QVERIFY(f.panel->latches().capsLatched);
        // Caps Lock and Shift together: the lower case.
        f.Click(kPanelShift);
        QCOMPARE(f.panel->pictureId(), kPictureEnglishLower);
        f.Click(kA);
        // The whole trace: "Aa" from the one-shot Shift, "A!" under Caps Lock, which shifts the
        // digit too, and "a" where Shift and Caps Lock cancel.
        QCOMPARE(f.Text(), QString("AaA!a"));
    }

    void greekAccentLayerStaysOn() {
        PanelFixture f;
        f.panel->FollowSourceLanguage(kGreek, 0);  // KbVirt 0: the accent layer
        QVERIFY(f.Show());
        QVERIFY(f.panel->accentLayer());
        QCOMPARE(f.panel->pictureId(), kPictureGreekAccentLower);
        f.Click(kQ);
        f.Click({1, 8});
        QCOMPARE(f.Text(), QString("άϊ"));
        f.Click(kPanelAccentLayer);
        // With the layer switched off, the same Q key types a semicolon.
        f.Click(kQ);
        f.Click(kA);
        QCOMPARE(f.Text(), QString("άϊ;α"));
        QCOMPARE(f.panel->pictureId(), kPictureGreekLower);
    }

    void backspaceAndEnterAreRealStrokes() {
        PanelFixture f;
        QVERIFY(f.Show());
        f.Click(kPanelBackspace);
        f.Click(kPanelShift);
        f.Click(kPanelBackspace);
        f.Click(kPanelEnterLower);
        using P = std::pair<int, KeyDirection>;
        // Each click posts a down and an up. The latched Shift turns the second Backspace into
        // Delete and is spent by it, so Enter follows unshifted.
        const std::vector<P> expected = {
            {vk::kBack, KeyDirection::Down},   {vk::kBack, KeyDirection::Up},
            {vk::kDelete, KeyDirection::Down}, {vk::kDelete, KeyDirection::Up},
            {vk::kReturn, KeyDirection::Down}, {vk::kReturn, KeyDirection::Up},
        };
        QVERIFY(f.services.posted == expected);
        QVERIFY(!f.panel->latches().shiftLatched);
        // Fed in through the queue: the field sees them only when the loop runs.
        QCoreApplication::processEvents();
        // Set only after the queue has been emptied, or the strokes posted above would edit this
        // text.
        f.typing.edit->setText("ab");
        f.typing.edit->setCursorPosition(1);
        f.Click(kPanelBackspace);
        // Still unchanged right after the click. The next check runs the event loop until the
        // queued Backspace has removed the "a" before the cursor.
        QCOMPARE(f.Text(), QString("ab"));
        QTRY_COMPARE(f.Text(), QString("b"));
    }

    void languageKeyAndClicksBesideTheKeyboardChangeNothing() {
        PanelFixture f;
        // Leaves a margin of 30 pixels on each side of the picture, so the click at x 10 falls
        // beside the keyboard.
        f.panel->setFixedSize(300, kPanelPictureHeight);
        QVERIFY(f.Show());
        f.Click(kPanelLanguage);
        QTest::mouseClick(f.panel, Qt::LeftButton, {}, QPoint(10, 40));
        QCOMPARE(f.panel->pressedKey().row, -1);
        QCOMPARE(f.panel->languageIndex(), 0);
        QCOMPARE(f.panel->pictureId(), kPictureEnglishLower);
        QCOMPARE(f.Text(), QString());
        QVERIFY(f.services.posted.empty());
    }

    void followsOnlyThePanelLanguages() {
        FakeKeyboardServices services;
        KeyboardPanel panel(services);
        QCOMPARE(panel.language(), kEnglish);  // both panel languages are English at first
        panel.SetLanguages(kEnglish, kGreek);
        QCOMPARE(panel.FollowSourceLanguage(kGreek, 1), 1);
        QCOMPARE(panel.language(), kGreek);
        QVERIFY(!panel.accentLayer());
        // Language 3 is not one of the panel's two, so the call returns 0 and drops its second
        // argument as well: the 0 that would switch on the Greek accent layer has no effect.
        QCOMPARE(panel.FollowSourceLanguage(3, 0), 0);
        QCOMPARE(panel.language(), kGreek);
        QVERIFY(!panel.accentLayer());
        QCOMPARE(panel.FollowSourceLanguage(kEnglish, 0), 1);
        // English has no accent layer to show: with the same 0 the picture is the ordinary lower
        // case.
        QCOMPARE(panel.pictureId(), kPictureEnglishLower);
    }

    void rollsAwayInSixTicksAndFewerWhenTicksQueue() {
        FakeKeyboardServices services;
        KeyboardPanel panel(services);
        panel.Toggle();  // no logo: nothing happens
        QCOMPARE(panel.Mode(), int(KeyboardPanel::kKeyboard));
        panel.LoadLogo(kPictureLogo, kCursorHand);
        QCOMPARE(panel.Mode(), int(KeyboardPanel::kLogo));
        QCOMPARE(panel.cursor().shape(), Qt::PointingHandCursor);

        panel.Toggle();
        QCOMPARE(panel.Mode(), int(KeyboardPanel::kLogoToKeyboard));
        panel.Toggle();  // a second toggle during the roll changes nothing
        for (int tick = 1; tick <= 5; ++tick)
            panel.Tick(1);
        QCOMPARE(panel.Mode(), int(KeyboardPanel::kLogoToKeyboard));
        // Five single ticks leave 5 to go and the sixth finishes the roll, so the mode changes
        // only at the very end.
        QCOMPARE(panel.transitionRemaining(), 5);
        panel.Tick(1);
        QCOMPARE(panel.Mode(), int(KeyboardPanel::kKeyboard));
        QCOMPARE(panel.cursor().shape(), Qt::ArrowCursor);

        panel.Toggle();
        // The argument is the number of ticks that have piled up, so two calls with 3 do the work
        // of six single ticks.
        panel.Tick(3);
        panel.Tick(3);
        QCOMPARE(panel.Mode(), int(KeyboardPanel::kLogo));
    }

    void theTimerDrivesTheRollAndAClickEndsIt() {
        PanelFixture f;
        f.panel->LoadLogo(kPictureLogo, kCursorHand);
        QVERIFY(f.Show());
        // A right click starts the roll, wherever the keys are: this point is just the middle of
        // the panel.
        QTest::mouseClick(f.panel, Qt::RightButton, {}, QPoint(120, 40));
        QCOMPARE(f.panel->Mode(), int(KeyboardPanel::kLogoToKeyboard));
        // The panel's own timer has to finish the roll here, as the test calls no Tick. The 5000
        // ms are an upper limit, not the expected time.
        QTRY_COMPARE_WITH_TIMEOUT(f.panel->Mode(), int(KeyboardPanel::kKeyboard), 5000);

        QTest::mouseClick(f.panel, Qt::RightButton, {}, QPoint(120, 40));
        QCOMPARE(f.panel->Mode(), int(KeyboardPanel::kKeyboardToLogo));
        QTest::mouseClick(f.panel, Qt::LeftButton, {}, f.CentreOf(kA));
        // The click jumps to the end of the roll under way, here the logo, rather than back to the
        // keyboard.
        QCOMPARE(f.panel->Mode(), int(KeyboardPanel::kLogo));
        QCOMPARE(f.Text(), QString());  // the click ended the roll and typed nothing
    }

    void latchedKeysAndThePressedKeyAreInverted() {
        PanelFixture f;
        QVERIFY(f.Show());
        // A pixel inside each key, clear of its label: white in the picture.
        const QPoint caps = PanelKeyRect(kPanelCapsLock, 120, 40).topLeft() + QPoint(2, 2);
        const QPoint a = PanelKeyRect(kA, 120, 40).topLeft() + QPoint(2, 2);
        const QPoint enter = PanelKeyRect(kPanelEnterUpper, 120, 40).topLeft() + QPoint(3, 3);
        // Each call paints the panel anew, so the colour shows the state at that moment.
        auto pixel = [&](QPoint at) { return f.panel->grab().toImage().pixelColor(at); };
        QCOMPARE(pixel(caps), QColor(Qt::white));
        f.Click(kPanelCapsLock);
        // Caps Lock stays black after the click because it is latched, while A below is black only
        // as long as the button is down.
        QCOMPARE(pixel(caps), QColor(Qt::black));
        QTest::mousePress(f.panel, Qt::LeftButton, {}, f.CentreOf(kA));
        QCOMPARE(pixel(a), QColor(Qt::black));
        QTest::mouseRelease(f.panel, Qt::LeftButton, {}, f.CentreOf(kA));
        QCOMPARE(pixel(a), QColor(Qt::white));
        // Pressing the lower part of Enter inverts the upper part too.
        QTest::mousePress(f.panel, Qt::LeftButton, {}, f.CentreOf(kPanelEnterLower));
        QCOMPARE(pixel(enter), QColor(Qt::black));
        QTest::mouseRelease(f.panel, Qt::LeftButton, {}, f.CentreOf(kPanelEnterLower));
    }

    void keysAreNamedForAssistiveTechnology() {
        PanelFixture f;
        QVERIFY(f.Show());
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(f.panel);
        QVERIFY(panel != nullptr);
        // One child per key position, row by row: 14 + 13 + 13 + 12 + 9. Enter counts twice, once
        // for each part.
        QCOMPARE(panel->childCount(), 61);
        auto nameAt = [&](PanelKeyPosition key) {
            // childAt expects screen coordinates, so the key's centre is mapped from the panel
            // first.
            const QPoint at = f.panel->mapToGlobal(f.CentreOf(key));
            QAccessibleInterface* child = panel->childAt(at.x(), at.y());
            return child ? child->text(QAccessible::Name) : QString("(none)");
        };
        QCOMPARE(nameAt(kA), QString("a"));
        QCOMPARE(nameAt(kPanelEscape), QString("Esc"));
        QCOMPARE(nameAt(kPanelEnterUpper), QString("Enter"));
        QCOMPARE(nameAt({4, 4}), QString("Space"));
        f.Click(kPanelShift);
        // Names follow the latches: with Shift down the key is called "A", and Backspace becomes
        // "Del".
        QCOMPARE(nameAt(kA), QString("A"));
        QCOMPARE(nameAt(kPanelBackspace), QString("Del"));
        f.panel->FollowSourceLanguage(kGreek, 1);
        // The latched Shift survives the change of language, so this is the capital Greek alpha.
        QCOMPARE(nameAt(kA), QString("Α"));
        QAccessibleInterface* shift =
            panel->childAt(f.panel->mapToGlobal(f.CentreOf(kPanelShift)).x(),
                           f.panel->mapToGlobal(f.CentreOf(kPanelShift)).y());
        QVERIFY(shift->state().checked);
        // Children are numbered row by row, so the first key of row 3 comes after the 40 keys of
        // rows 0 to 2.
        QCOMPARE(panel->indexOfChild(shift), 14 + 13 + 13);
    }

    // The Press action strikes a key as a click does: it types into the focused field.
    void thePressActionTypesTheKey() {
        PanelFixture f;
        QVERIFY(f.Show());
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(f.panel);
        const QPoint at = f.panel->mapToGlobal(f.CentreOf(kA));
        QAccessibleInterface* key = panel->childAt(at.x(), at.y());
        QVERIFY(key != nullptr && key->actionInterface() != nullptr);
        QCOMPARE(key->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.Text(), QString("aa"));
        QCOMPARE(QApplication::focusWidget(), f.typing.edit);
    }

    void attachingGrowsThePanelToThePicture() {
        FakeKeyboardServices services;
        QWidget window;
        KeyboardPanel panel(services, &window);
        panel.setGeometry(10, 20, 200, 40);
        panel.Attach();
        // Both sides were too small and grow to 240 x 80, while the top left corner stays where it
        // was.
        QCOMPARE(panel.geometry(), QRect(10, 20, 240, 80));
        QCOMPARE(panel.centre(), QPoint(120, 40));
        panel.setGeometry(10, 20, 300, 90);
        panel.Attach();
        // A panel already larger than the picture keeps its size; Attach only ever enlarges here.
        QCOMPARE(panel.geometry(), QRect(10, 20, 300, 90));
    }
};

int RunKeyboardPanelTest(int argc, char** argv) {
    KeyboardPanelTest test;
    // Runs the private slots as tests; a result other than 0 means that something failed.
    return QTest::qExec(&test, argc, argv);
}

#include "KeyboardPanelTest.moc"
