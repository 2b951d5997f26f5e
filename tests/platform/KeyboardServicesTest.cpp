/*
 * Checks how X11 event bytes change the keyboard state, how XKB layout and variant names become
 * layout identifiers, how Qt keys become virtual key codes, and what the null keyboard service
 * answers. The first three are tables: a slot ending in _data fills rows, and Qt Test calls the
 * slot named without that ending once for each row, where QFETCH reads the columns by name. Events
 * are built by hand as 32-byte packets, so those tests need no X server events. The last test
 * needs a real active window, because posted strokes go to the widget that has the focus.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <cstring>

#include "NullKeyboardServices.h"
#include "PlatformTests.h"
#include "VirtualKeys.h"
#include "XkbKeyboardState.h"
#include "XkbLayoutNames.h"

using namespace mondaro;

namespace {

// The X server gives out extension event codes and most atoms at run time, so ApplyX11Event takes
// them as a parameter. The numbers here are free to change as long as the events and kCodes share
// them; the event code must stay below 128, since the top bit marks a sent event.
constexpr int kXkbEvent = 85;
constexpr uint32_t kRulesNames = 300;
constexpr uint32_t kRoot = 0x1e3;
constexpr XkbEventCodes kCodes{kXkbEvent, kRulesNames, kRoot};

// One X11 event packet of 32 bytes. It starts zeroed, so whatever a row does not set reads as 0.
// The setters return the event for chaining and do not check the offset: At needs one below 32,
// Card32 one of 28 at most.
struct Event {
    uint8_t bytes[32] = {};
    Event& At(size_t offset, uint8_t value) {
        bytes[offset] = value;
        return *this;
    }
    Event& Card32(size_t offset, uint32_t value) {
        // Copied in the machine's own byte order, which is how an X client receives its events;
        // memcpy also spares any thought of alignment.
        std::memcpy(bytes + offset, &value, sizeof value);
        return *this;
    }
};

// An XkbStateNotify: effective mods at 9, group at 13, the key and its event type at 28, 29.
Event StateNotify(uint8_t group, uint8_t mods, uint8_t keycode = 0, uint8_t eventType = 0) {
    // All XKB events share one event code, and byte 1 tells the kind: 2 is a state change. The
    // chain ends in a reference to the temporary, which is copied into the result before the
    // temporary goes.
    return Event()
        .At(0, kXkbEvent)
        .At(1, 2)
        .At(9, mods)
        .At(13, group)
        .At(28, keycode)
        .At(29, eventType);
}

// Records the key events that reach it.
class KeyRecorder : public QLineEdit {
public:
    QList<std::pair<int, QString>> presses;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Noted first, then passed on, so the line edit still handles the key as usual.
        presses.append({event->key(), event->text()});
        QLineEdit::keyPressEvent(event);
    }
};

}  // namespace

class KeyboardServicesTest : public QObject {
    Q_OBJECT

private slots:
    // The server's events keep the state a key stroke reads; each kind says what to read again.
    void serverEventsKeepTheKeyboardState_data() {
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<bool>("rightAltBefore");
        QTest::addColumn<int>("effect");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("mods");
        QTest::addColumn<bool>("rightAlt");
        auto bytes = [](const Event& e) {
            // The explicit length keeps the zero bytes, at which a plain C string would end.
            return QByteArray(reinterpret_cast<const char*>(e.bytes), 32);
        };
        // The effects travel as int because the enum would otherwise have to be declared to Qt's
        // meta type system to serve as a column.
        const int state = int(XkbEventEffect::State);
        const int nothing = int(XkbEventEffect::Nothing);
        QTest::newRow("group 1 locked")
            << bytes(StateNotify(1, 0)) << false << state << 1 << 0 << false;
        QTest::newRow("shift and caps lock")
            << bytes(StateNotify(0, 0x03)) << false << state << 0 << 3 << false;
        // Keycode 108 with event type 2, a press, sets the flag. Mods 0x80 are expected unchanged
        // in the state.
        QTest::newRow("right Alt pressed, state changed by it")
            << bytes(StateNotify(0, 0x80, 108, 2)) << false << state << 0 << 0x80 << true;
        QTest::newRow("right Alt released")
            << bytes(StateNotify(0, 0, 108, 3)) << true << state << 0 << 0 << false;
        // The flag follows keycode 108 and not the modifier bits: key 50 leaves mods at 1 and
        // right Alt still down.
        QTest::newRow("another key's change keeps right Alt")
            << bytes(StateNotify(0, 1, 50, 2)) << true << state << 0 << 1 << true;
        // Keycode 0 means that no key caused the change, so only group and mods are taken over.
        QTest::newRow("state sent by a request keeps right Alt")
            << bytes(StateNotify(2, 0, 0, 0)) << true << state << 2 << 0 << true;
        QTest::newRow("new keyboard") << bytes(Event().At(0, kXkbEvent).At(1, 0)) << false
                                      << int(XkbEventEffect::Keymap) << 0 << 0 << false;
        QTest::newRow("map changed") << bytes(Event().At(0, kXkbEvent).At(1, 1)) << false
                                     << int(XkbEventEffect::Keymap) << 0 << 0 << false;
        QTest::newRow("other XKB event (bell)")
            << bytes(Event().At(0, kXkbEvent).At(1, 8)) << false << nothing << 0 << 0 << false;
        // A core event has its type in byte 0 and the keycode in byte 1, where XKB events have
        // their kind. It changes the right Alt flag alone; mods stay 0.
        QTest::newRow("core right Alt press")
            << bytes(Event().At(0, 2).At(1, 108)) << false << state << 0 << 0 << true;
        // 0x80 | 3 is 0x83: the top bit must be masked off before the type reads as 3, a release.
        QTest::newRow("sent right Alt release, top bit set")
            << bytes(Event().At(0, 0x80 | 3).At(1, 108)) << true << state << 0 << 0 << false;
        QTest::newRow("core press of another key")
            << bytes(Event().At(0, 2).At(1, 38)) << false << nothing << 0 << 0 << false;
        // A PropertyNotify, type 28, has its window at offset 4 and the property's atom at 8. Both
        // must match; the next two rows each miss one of them by 1.
        QTest::newRow("rules names on the root")
            << bytes(Event().At(0, 28).Card32(4, kRoot).Card32(8, kRulesNames)) << false
            << int(XkbEventEffect::LayoutNames) << 0 << 0 << false;
        QTest::newRow("rules names on another window")
            << bytes(Event().At(0, 28).Card32(4, kRoot + 1).Card32(8, kRulesNames)) << false
            << nothing << 0 << 0 << false;
        QTest::newRow("another root property")
            << bytes(Event().At(0, 28).Card32(4, kRoot).Card32(8, kRulesNames + 1)) << false
            << nothing << 0 << 0 << false;
    }
    void serverEventsKeepTheKeyboardState() {
        QFETCH(QByteArray, event);
        QFETCH(bool, rightAltBefore);
        QFETCH(int, effect);
        QFETCH(int, group);
        QFETCH(int, mods);
        QFETCH(bool, rightAlt);
        uint8_t bytes[32];
        std::memcpy(bytes, event.constData(), sizeof bytes);
        // Rows whose event carries no group or mods expect 0 for both, so they rely on a new state
        // starting there.
        XkbKeyboardState state;
        state.rightAltDown = rightAltBefore;
        QCOMPARE(int(ApplyX11Event(bytes, kCodes, state)), effect);
        QCOMPARE(state.group, group);
        QCOMPARE(int(state.mods), mods);
        QCOMPARE(state.rightAltDown, rightAlt);
    }

    void layoutIdentifiers_data() {
        QTest::addColumn<QString>("layouts");
        QTest::addColumn<QString>("variants");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one US") << "us"
                                << "" << QStringList{"00000409"};
        // Layouts and variants are paired by position: the empty entry before the comma belongs to
        // us, nodeadkeys to de, whose identifier it leaves as it is.
        QTest::newRow("US and German without dead keys")
            << "us,de"
            << ",nodeadkeys" << QStringList{"00000409", "00000407"};
        QTest::newRow("variants with their own identifier")
            << "us,us,gr"
            << "dvorak,intl,polytonic" << QStringList{"00010409", "00020409", "00020408"};
        // An unknown layout still gets an entry, all zeros, so three names give three identifiers
        // and the positions stay matched.
        QTest::newRow("Greek, Serbian, an unknown layout")
            << "gr,rs,ua"
            << "" << QStringList{"00000408", "00000C1A", "00000000"};
        QTest::newRow("no layouts") << ""
                                    << "" << QStringList{};
    }
    void layoutIdentifiers() {
        QFETCH(QString, layouts);
        QFETCH(QString, variants);
        QFETCH(QStringList, expected);
        QStringList ids;
        for (const std::string& id :
             LayoutIdentifiersOf(layouts.toStdString(), variants.toStdString()))
            ids.append(QString::fromStdString(id));
        QCOMPARE(ids, expected);
    }

    void virtualKeys_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("scanCode");
        QTest::addColumn<int>("layoutLetter");
        QTest::addColumn<int>("expected");
        // The letter from the layout wins over the position: scan code 0x15 alone would give Y.
        QTest::newRow("German Z key (US Y position)")
            << int(Qt::Key_Z) << 0 << 0x15 << int('Z') << int('Z');
        // With layoutLetter 0 the scan code decides: 0x1E is the A key on a US keyboard.
        QTest::newRow("Greek alpha key: the US letter there")
            << 0x391 << 0 << 0x1E << 0 << int('A');
        QTest::newRow("German sharp s key: US minus")
            << int(Qt::Key_ssharp) << 0 << 0x0C << 0 << vk::kOemMinus;
        QTest::newRow("German O umlaut key: US semicolon")
            << int(Qt::Key_Odiaeresis) << 0 << 0x27 << 0 << vk::kOem1;
        QTest::newRow("shifted digit keeps its key")
            << int(Qt::Key_Exclam) << 0 << 0x02 << 0 << int('1');
        // This row and the next share scan code 0x47, so it is the Qt key that tells keypad 7 from
        // Home.
        QTest::newRow("keypad 7") << int(Qt::Key_7) << int(Qt::KeypadModifier) << 0x47 << 0
                                  << vk::kNumpad0 + 7;
        QTest::newRow("keypad Home is Home")
            << int(Qt::Key_Home) << int(Qt::KeypadModifier) << 0x47 << 0 << vk::kHome;
        QTest::newRow("F10") << int(Qt::Key_F10) << 0 << 0x44 << 0 << vk::kF1 + 9;
        QTest::newRow("AltGr is Alt") << int(Qt::Key_AltGr) << 0 << 0x64 << 0 << vk::kMenu;
        // With neither a scan code nor a layout letter, the Qt key itself is the last resort.
        QTest::newRow("made-up letter without scan code")
            << int(Qt::Key_Q) << 0 << 0 << 0 << int('Q');
        QTest::newRow("unknown key") << int(Qt::Key_VolumeUp) << 0 << 0x73 << 0 << 0;
    }
    void virtualKeys() {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(int, scanCode);
        QFETCH(int, layoutLetter);
        QFETCH(int, expected);
        QCOMPARE(VirtualKeyOf(qtKey, Qt::KeyboardModifiers(modifiers), scanCode, layoutLetter),
                 expected);
    }

    void nullServicesHaveNoLayoutsAndTheEventsStates() {
        NullKeyboardServices services;
        QCOMPARE(services.ActiveLayout(), std::string());
        QVERIFY(services.InstalledLayouts().empty());
        QCOMPARE(services.ActiveLayoutIndex(), -1);
        // The native scan code is an X keycode, which lies 8 above the scan code for this key: 38
        // - 8 = 30 = 0x1E.
        QKeyEvent shifted(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, 38, 'A', 1, "A");
        const KeyStates states = services.StatesAt(shifted);
        QVERIFY(states.shift);
        QVERIFY(!states.ctrl && !states.alt && !states.rightAlt && !states.capsLock);
        QCOMPARE(services.ScanCodeOf(shifted), 0x1E);
        QCOMPARE(services.VirtualKeyOf(shifted), int('A'));
    }

    void postedStrokesReachTheFocusWidgetThroughTheQueue() {
        KeyRecorder edit;
        edit.show();
        QApplication::setActiveWindow(&edit);
        edit.setFocus();
        // The focus has to be settled before anything is posted, or the stroke may find no widget
        // to go to.
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        NullKeyboardServices services;
        services.PostKeyStroke(vk::kBack, KeyDirection::Down);
        services.PostKeyStroke('A', KeyDirection::Down);  // not a key fed in
        // Nothing may have arrived yet: posting only queues the stroke, and processEvents below
        // delivers it.
        QVERIFY(edit.presses.isEmpty());
        QCoreApplication::processEvents();
        // One press from two strokes, as 'A' is left out. A failed QCOMPARE leaves the test, so
        // presses[0] is there to read.
        QCOMPARE(edit.presses.size(), 1);
        QCOMPARE(edit.presses[0].first, int(Qt::Key_Backspace));
        QCOMPARE(edit.presses[0].second, QString("\b"));
    }
};

int RunKeyboardServicesTest(int argc, char** argv) {
    KeyboardServicesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "KeyboardServicesTest.moc"
