#include "KeyboardEmulationApp.h"

#include <QInputMethodEvent>
#include <QTest>

#include "FakeKeyboardServices.h"
#include "KeyboardMessages.h"
#include "KeyboardTests.h"
#include "TypingWindow.h"

using namespace mondaro;

namespace {

constexpr char kGermanLayout[] = "00000407";
constexpr char kGreekLayout[] = "00000408";

// A key of a German keyboard as the system reports it: the toolkit's key, the X11 key code
// (scan code + 8) and the text of the German layout.
struct SystemKey {
    int qtKey;
    int scanCode;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
const SystemKey kGermanZ{Qt::Key_Z, 0x15, "z"};
const SystemKey kGermanSharpS{Qt::Key_ssharp, 0x0C, "ß"};
const SystemKey kGermanOUmlaut{Qt::Key_Odiaeresis, 0x27, "ö"};
const SystemKey kA{Qt::Key_A, 0x1E, "a"};
const SystemKey kBackspace{Qt::Key_Backspace, 0x0E, "\b"};
const SystemKey kTab{Qt::Key_Tab, 0x0F, "\t"};
const SystemKey kBacktab{Qt::Key_Backtab, 0x0F, "", Qt::ShiftModifier};
const SystemKey kAltA{Qt::Key_A, 0x1E, "a", Qt::AltModifier};
const SystemKey kCtrlA{Qt::Key_A, 0x1E, "\x01", Qt::ControlModifier};

QKeyEvent* Stroke(const SystemKey& key, QEvent::Type type = QEvent::KeyPress) {
    return new QKeyEvent(type, key.qtKey, key.modifiers, static_cast<quint32>(key.scanCode + 8), 0,
                         0, key.text);
}

// The application's filter with fake services, a German layout active, and a focused field.
struct FilterFixture {
    FakeKeyboardServices services;
    KeyboardEmulationApp filter{services};
    TypingWindow typing;

    FilterFixture() {
        services.layouts = {kGermanLayout, kGreekLayout};
        services.active = 0;
        qApp->installEventFilter(&filter);
    }
    ~FilterFixture() { qApp->removeEventFilter(&filter); }

    void Post(const SystemKey& key) {
        QCoreApplication::postEvent(typing.edit, Stroke(key));
        QCoreApplication::postEvent(typing.edit, Stroke(key, QEvent::KeyRelease));
    }
    void PostMode(int message) { PostPrivateMessage(&typing.window, message, 0, 0); }
    QString Typed() {
        QCoreApplication::processEvents();
        return typing.edit->text();
    }
};

}  // namespace

class KeyboardEmulationAppTest : public QObject {
    Q_OBJECT

private slots:
    void typesTheEmulatedLayoutAndModesTakeEffectInQueueOrder() {
        FilterFixture f;
        QVERIFY(f.typing.Show());
        f.Post(kGermanZ);
        f.Post(kGermanSharpS);
        f.Post(kGermanOUmlaut);
        // The strokes queued before the mode message are still US 101 strokes.
        f.PostMode(UM_KEYBOARD_GREEK);
        f.Post(kGermanOUmlaut);
        f.Post(kA);
        f.PostMode(UM_KEYBOARD_OFF);
        f.Post(kGermanSharpS);
        QCOMPARE(f.Typed(), QString("z-;άß"));
    }

    void standsAsideWhereTheSystemHasTheLayout() {
        FilterFixture f;
        QVERIFY(f.typing.Show());
        f.services.active = 1;  // Greek
        f.PostMode(UM_KEYBOARD_GREEK);
        f.Post({0x391, 0x1E, "α"});
        QCOMPARE(f.Typed(), QString("α"));
        // No layout known at all: the toolkit types as it always does.
        f.services.layouts.clear();
        f.Post(kGermanSharpS);
        QCOMPARE(f.Typed(), QString("αß"));
    }

    void fieldKeysKeepTheirMeaning() {
        FilterFixture f;
        auto* second = new RecordingEdit;
        QVERIFY(f.typing.Show(second));
        f.typing.edit->setText("abc");
        f.Post(kBackspace);
        QCOMPARE(f.Typed(), QString("ab"));
        // Ctrl+A selects all and types no letter.
        f.Post(kCtrlA);
        QCOMPARE(f.Typed(), QString("ab"));
        QCOMPARE(f.typing.edit->selectedText(), QString("ab"));
        // Tab and Shift+Tab move the focus under the emulation as without it.
        f.Post(kTab);
        QCOMPARE(f.Typed(), QString("ab"));
        QCOMPARE(QApplication::focusWidget(), second);
        f.Post(kBacktab);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), f.typing.edit);
        // A shortcut is the toolkit's: under the Greek emulation Alt+A reaches the field as
        // the toolkit's own key, not as an alpha.
        f.PostMode(UM_KEYBOARD_GREEK);
        f.Post(kAltA);
        QVERIFY(!f.Typed().contains(QChar(0x3B1)));
        QCOMPARE(f.typing.edit->pressedKeys.last(), int(Qt::Key_A));
    }

    void noInputMethodTakesTheStrokesWhileATranslatorIsInCharge() {
        FilterFixture f;
        QVERIFY(f.typing.Show());
        auto imEnabled = [&] {
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QCoreApplication::sendEvent(f.typing.edit, &query);
            return query.value(Qt::ImEnabled).toBool();
        };
        QVERIFY(!imEnabled());
        QInputMethodEvent composed;
        composed.setCommitString("ô");
        QCoreApplication::sendEvent(f.typing.edit, &composed);
        QCOMPARE(f.Typed(), QString());

        f.PostMode(UM_KEYBOARD_OFF);
        QCoreApplication::processEvents();
        QVERIFY(imEnabled());
        QCoreApplication::sendEvent(f.typing.edit, &composed);
        QCOMPARE(f.Typed(), QString("ô"));
    }

    void charactersAreReadInTheWindowsCodePage() {
        FilterFixture f;
        QVERIFY(f.typing.Show());
        f.PostMode(UM_KEYBOARD_GREEK);
        f.Post(kA);
        QCOMPARE(f.Typed(), QString("α"));
        // An English window reads the Greek layout's byte E1 in code page 1252.
        f.filter.SetWindowLanguage([](const QObject*) { return 1; });
        f.Post(kA);
        QCOMPARE(f.Typed(), QString("αá"));
    }

    void activatesTheSystemLayoutOfALanguage() {
        FilterFixture f;
        f.filter.ActivateSystemLayout(17);
        QCOMPARE(f.services.active, 1);
    }
};

int RunKeyboardEmulationAppTest(int argc, char** argv) {
    KeyboardEmulationAppTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "KeyboardEmulationAppTest.moc"
